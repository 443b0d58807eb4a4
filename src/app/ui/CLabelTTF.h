#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Label.h"

namespace tunorra {

// Below this share of its size a text is hard to read, so it is cut instead.
inline constexpr float kSmallestShrink = 2.0f / 3;

// The text of the screens. A language label keeps a key and follows the language; a plain one shows what it is given.
class CLabelTTF : public Label {
public:
    static Handle<CLabelTTF> createLan(std::string_view key, float fontSize, Color color = kWhite);
    static Handle<CLabelTTF> createSelf(std::string_view text, float fontSize);

    explicit CLabelTTF(float fontSize);

    // Makes this a language label of that key.
    void setLocalStringKey(std::string_view key);
    std::string getLocalStringKey() const { return key_.value_or(""); }

    // The box that the text wraps in, and its place there. A side of 0 follows the text.
    void setBox(Size box, TextHAlignment horizontal = TextHAlignment::Center,
                TextVAlignment vertical = TextVAlignment::Center);
    // Sets the scale to 1, or to less when the text is wider than this; again whenever the key or the
    // language changes.
    void shrinkToWidth(float maxWidth);
    // For a plain label. Shows the text at scale 1, or shrunk to `maxWidth` but never below kSmallestShrink. What is
    // still too wide is cut at the end with "…", between whole characters.
    void setFittedString(std::string_view text, float maxWidth);

private:
    void onLanguageNotified();

    std::optional<std::string> key_;
    std::optional<float> maxWidth_;
};

inline Handle<CLabelTTF> languageLabel(std::string_view key, float size) { return CLabelTTF::createLan(key, size); }
inline Handle<CLabelTTF> plainLabel(std::string_view text, float size) { return CLabelTTF::createSelf(text, size); }
Handle<CLabelTTF> boldLanguageLabel(std::string_view key, float size);
Handle<CLabelTTF> boldPlainLabel(std::string_view text, float size);
// A plain label of the text, fitted to the width.
Handle<CLabelTTF> fittedLabel(std::string_view text, float size, float maxWidth);

} // namespace tunorra
