#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Sdl {

// An RGBA8 picture with rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads back the frame just drawn (call before the buffers are swapped).
Pixels ReadFrameBuffer(int width, int height);
// Writes the picture as a PNG; false (with the reason in error) when the file cannot be written.
bool WritePng(const std::string& path, const Pixels& pixels, std::string* error = nullptr);
// Reads a PNG of any colour type as RGBA8; false (with the reason) when it cannot be read.
bool ReadPng(const std::string& path, Pixels& pixels, std::string* error = nullptr);
// The current frame buffer of the current context, as a PNG.
bool WriteScreenshotPng(const std::string& path, int width, int height, std::string* error = nullptr);
// The same over the current viewport.
bool WriteScreenshotPng(const std::string& path, std::string* error = nullptr);

} // namespace Engine::Sdl
