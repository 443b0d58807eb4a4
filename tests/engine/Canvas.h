/*
 * Gives drawing tests an empty scene, small image and plist files written to the scratch folder,
 * and a way to compare drawn pixels with expected colours. A test makes its files, puts nodes into
 * the scene and then calls expectPixels.
 */
#pragma once

#include <fmt/core.h>

#include "support/Harness.h"

namespace tunorra {

// GoogleTest finds this through the namespace of Color, so it must stay outside the test
// namespace; failures then show a colour as #ff0000.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

} // namespace tunorra

namespace tunorra::test {

inline constexpr Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Allows a difference of 2 in each channel, so small rounding in drawing does not fail a test.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

// An empty black scene, and files made for the test.
class Canvas : public Harness {
public:
    // Each letter is a square of `side` pixels: red, green, blue, white, or else transparent.
    std::string picture(const std::string& name, const std::vector<std::string>& rows, int side = 10) const {
        // The top byte is the opacity. A dot stands for transparent; a letter that is not in this
        // map makes the lookup throw.
        const std::map<char, std::uint32_t> inks{
            {'r', 0xffff0000}, {'g', 0xff00ff00}, {'b', 0xff0000ff}, {'w', 0xffffffff}, {'.', 0}};
        // The first row sets the width, so there must be at least one row and none may be shorter
        // than the first.
        Image image(static_cast<int>(rows[0].size()) * side, static_cast<int>(rows.size()) * side);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.at(x, y) = inks.at(rows[y / side][x / side]);
        }
        EXPECT_TRUE(image.savePng(scratch / name));
        return scratch / name;
    }
    std::string file(const std::string& name, std::string_view bytes) const {
        writeFile(scratch / name, bytes);
        return scratch / name;
    }
    std::string plist(const std::string& name, const std::string& entries) const {
        // The entries go in as raw XML, so the caller must escape them.
        return file(name, "<?xml version=\"1.0\"?><plist><dict>" + entries + "</dict></plist>");
    }

    template <class T>
    T* put(const Handle<T>& node, Vec2 position, int z = 0) {
        node->setPosition(position);
        return scene->addChild(node, z);
    }

    // Compares the drawn pixels under these world points.
    static void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected) {
        // One picture serves all the points, so they are compared within the same frame.
        const Screenshot shot = screenshot();
        for (const auto& [point, color] : expected) {
            EXPECT_THAT(shot.at(point), IsAbout(color)) << "at " << point.x << ", " << point.y;
        }
    }

    Scene* const scene = showEmptyScene();
};

} // namespace tunorra::test
