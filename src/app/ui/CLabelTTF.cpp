#include "app/ui/CLabelTTF.h"

#include <bit>

#include "app/CStrConfig.h"
#include "app/MoreLangueCtrl.h"
#include "app/NotificationNames.h"

namespace tunorra {
namespace {

Handle<CLabelTTF> inBold(Handle<CLabelTTF> label) {
    label->setBold();
    return label;
}

} // namespace

CLabelTTF::CLabelTTF(float fontSize) : Label("", fontSize) {
    setFontName(MoreLangueCtrl::getInstance().getLanguageFont());
}

Handle<CLabelTTF> CLabelTTF::createLan(std::string_view key, float fontSize, Color color) {
    auto label = make<CLabelTTF>(fontSize);
    label->setColor(color);
    label->setLocalStringKey(key);
    return label;
}

Handle<CLabelTTF> CLabelTTF::createSelf(std::string_view text, float fontSize) {
    auto label = make<CLabelTTF>(fontSize);
    label->setString(text);
    return label;
}

void CLabelTTF::setLocalStringKey(std::string_view key) {
    if (!key_) observe(notice::kChangeLanguage, [this](const Ref*) { onLanguageNotified(); });
    key_ = key;
    onLanguageNotified();
}

void CLabelTTF::onLanguageNotified() {
    setString(getLocalString(*key_));
    if (maxWidth_) shrinkToWidth(*maxWidth_);
}

void CLabelTTF::setBox(Size box, TextHAlignment horizontal, TextVAlignment vertical) {
    setDimensions(box);
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

void CLabelTTF::shrinkToWidth(float maxWidth) {
    maxWidth_ = maxWidth;
    setScale(width() > maxWidth ? maxWidth / width() : 1);
}

Handle<CLabelTTF> boldLanguageLabel(std::string_view key, float size) { return inBold(languageLabel(key, size)); }

Handle<CLabelTTF> boldPlainLabel(std::string_view text, float size) { return inBold(plainLabel(text, size)); }

std::vector<std::string> splitSelf(std::string_view text) {
    constexpr int kLongestCharacter = 6;
    std::vector<std::string> characters;
    while (!text.empty()) {
        // A lead byte begins with as many ones as its character has bytes.
        const int length = std::clamp(std::countl_one(static_cast<unsigned char>(text.front())), 1, kLongestCharacter);
        text.remove_prefix(characters.emplace_back(text.substr(0, length)).size());
    }
    return characters;
}

std::string createNewStr(std::string_view text, float maxWidth, float fontSize) {
    std::string kept;
    float width = 0;
    for (const std::string& character : splitSelf(text)) {
        if (width > maxWidth) return kept + "...";
        kept += character;
        width += measureText({.text = character, .fontSize = fontSize}).width;
    }
    return kept;
}

} // namespace tunorra
