#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <png.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* At(int x, int y) const { return &rgba[std::size_t(y * width + x) * 4]; }
};

bool ReadPng(const std::string& path, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

int Distance(const unsigned char* a, const unsigned char* b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Run by the screenshot test (tests/screenshot.cmake) on the picture the game wrote; skipped elsewhere.
TEST(Screenshot, TheBoardIsThere)
{
    const char* path = std::getenv("MEADOWSTEP_SCREENSHOT");
    if (!path) GTEST_SKIP() << "no screenshot to check";
    Picture picture;
    ASSERT_TRUE(ReadPng(path, picture)) << "cannot read " << path;
    ASSERT_GT(picture.width, 100);
    ASSERT_GT(picture.height, 100);

    // A drawn board, creatures and background give many colours; a blank or failed frame gives a handful.
    std::set<int> colors;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) {
            const unsigned char* p = picture.At(x, y);
            colors.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    EXPECT_GT(colors.size(), 300u);

    // The board sits in the middle: most of the centre differs from the sky at the top corner.
    const unsigned char* sky = picture.At(2, 2);
    int different = 0, total = 0;
    for (int y = picture.height * 2 / 5; y < picture.height * 3 / 5; y += 3)
        for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; x += 3) {
            ++total;
            if (Distance(picture.At(x, y), sky) > 40) ++different;
        }
    EXPECT_GT(different, total * 3 / 4) << "the centre looks like the background";
}

} // namespace
