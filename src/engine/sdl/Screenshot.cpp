/*
 * Copies the OpenGL back buffer into top-down RGBA pixels and moves such pixels to and from PNG
 * files through libpng. A screenshot runs from the viewport size through ReadFrameBuffer to
 * WritePng, and needs a current context with the default framebuffer bound for reading, before the
 * buffers are swapped. Failures come back as false, with the reason in the error string if the
 * caller passed one.
 */
#include "engine/sdl/Screenshot.h"

#include "engine/sdl/GlFunctions.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace Engine::Sdl {

Pixels ReadFrameBuffer(int width, int height)
{
    Pixels pixels;
    if (width <= 0 || height <= 0) return pixels;
    pixels.width = width;
    pixels.height = height;
    std::vector<std::uint8_t> bottomUp(std::size_t(width) * std::size_t(height) * 4);
    // Rows arrive without padding, as the buffer's size assumes. This setting and the read buffer
    // stay changed in the context afterwards.
    Gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    Gl::ReadBuffer(GL_BACK);
    Gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    pixels.rgba.resize(bottomUp.size());
    const std::size_t row = std::size_t(width) * 4;
    // OpenGL returns the bottom row first and PNG wants the top one first: with height 3, row 0 is
    // copied from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.rgba.data() + row * std::size_t(y), bottomUp.data() + row * std::size_t(height - 1 - y),
            row);
    // The frame buffer's alpha is whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) pixels.rgba[i] = 255;
    return pixels;
}

bool WritePng(const std::string& path, const Pixels& pixels, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The row pointers below rely on this exact size. It also turns away the empty result
    // ReadFrameBuffer gives for a zero or negative size.
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.rgba.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 4)
        return fail("Empty picture");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail("Cannot write " + path + ": " + std::strerror(errno));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return fail("Out of memory");
    }
    // Built before setjmp, because libpng's longjmp on an error would skip the destructor of a
    // vector created after it.
    std::vector<png_bytep> rows(std::size_t(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(pixels.rgba.data() + std::size_t(y) * std::size_t(pixels.width) * 4);
    // An error in any png_ call below lands here with a nonzero value, so both the structs and the
    // file are released here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return fail("Cannot encode " + path);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(pixels.width), png_uint_32(pixels.height), 8, PNG_COLOR_TYPE_RGBA,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk on closing, so a full disk can first show here.
    if (std::fclose(file) != 0) return fail("Cannot write " + path + ": " + std::strerror(errno));
    return true;
}

bool ReadPng(const std::string& path, Pixels& pixels, std::string* error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = image.message;
        return false;
    }
    // libpng converts whatever the file holds to 8-bit RGBA, four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    // Assigned only after a complete read, so a failure leaves the caller's pixels untouched.
    pixels.width = int(image.width);
    pixels.height = int(image.height);
    pixels.rgba = std::move(rgba);
    return true;
}

bool WriteScreenshotPng(const std::string& path, int width, int height, std::string* error)
{
    return WritePng(path, ReadFrameBuffer(width, height), error);
}

bool WriteScreenshotPng(const std::string& path, std::string* error)
{
    // Only the viewport's width and height are used; reading starts at the window's corner (0, 0)
    // whatever its offset.
    GLint viewport[4] = {0, 0, 0, 0};
    Gl::GetIntegerv(GL_VIEWPORT, viewport);
    return WriteScreenshotPng(path, viewport[2], viewport[3], error);
}

} // namespace Engine::Sdl
