/*
 * Shows either plain text or a string looked up by key, and can keep it within a width. A keyed
 * label looks its string up again whenever the language changes. Shrinking is tried first, and
 * setFittedString cuts the text only when the smallest allowed scale is not enough.
 */
#include "app/ui/CLabelTTF.h"

#include "app/CStrConfig.h"
#include "app/MoreLangueCtrl.h"
#include "app/NotificationNames.h"

namespace tunorra {
namespace {

constexpr std::string_view kEllipsis = "…";

Handle<CLabelTTF> inBold(Handle<CLabelTTF> label) {
    label->setBold();
    return label;
}

// A blank before the ellipsis would only widen the gap.
std::string cutWithEllipsis(std::string_view text, std::size_t length) {
    std::string_view kept = text.substr(0, length);
    while (kept.ends_with(' ')) kept.remove_suffix(1);
    return std::string(kept) + std::string(kEllipsis);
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
    // Observed only with the first key, because the handler reads whichever key is current when it
    // runs.
    if (!key_) observe(notice::kChangeLanguage, [this](const Ref*) { onLanguageNotified(); });
    key_ = key;
    onLanguageNotified();
}

void CLabelTTF::onLanguageNotified() {
    setString(getLocalString(*key_));
    // A translation has its own width, so the scale is worked out afresh from the remembered
    // limit.
    if (maxWidth_) shrinkToWidth(*maxWidth_);
}

void CLabelTTF::setBox(Size box, TextHAlignment horizontal, TextVAlignment vertical) {
    setDimensions(box);
    setHorizontalAlignment(horizontal);
    setVerticalAlignment(vertical);
}

void CLabelTTF::shrinkToWidth(float maxWidth) {
    maxWidth_ = maxWidth;
    // A text 300 wide in a limit of 240 gets 0.8. One that fits goes back to 1, which undoes an
    // earlier shrink.
    setScale(width() > maxWidth ? maxWidth / width() : 1);
}

void CLabelTTF::setFittedString(std::string_view text, float maxWidth) {
    setString(text);
    if (width() * kSmallestShrink <= maxWidth) return shrinkToWidth(maxWidth);

    setScale(kSmallestShrink);
    // Widths are measured before scaling, so the limit is scaled up to match: a shrink of 0.5
    // would turn 200 into 400.
    const float room = maxWidth / kSmallestShrink;
    // The longest start that fits with the ellipsis, found by halving among the places where the text can be cut.
    const std::vector<std::size_t> cuts = characterBoundaries(text);
    // The full text is already known to be too long, so the search starts with it as the upper
    // bound. It ends when the bounds are neighbours, and if no cut fits, the first one is used.
    std::size_t fits = 0, tooLong = cuts.size() - 1;
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        setString(cutWithEllipsis(text, cuts[middle]));
        (width() <= room ? fits : tooLong) = middle;
    }
    // The last cut tried may have been too long, so the best one is set again.
    setString(cutWithEllipsis(text, cuts[fits]));
}

Handle<CLabelTTF> boldLanguageLabel(std::string_view key, float size) { return inBold(languageLabel(key, size)); }

Handle<CLabelTTF> boldPlainLabel(std::string_view text, float size) { return inBold(plainLabel(text, size)); }

Handle<CLabelTTF> fittedLabel(std::string_view text, float size, float maxWidth) {
    auto label = plainLabel("", size);
    label->setFittedString(text, maxWidth);
    return label;
}

} // namespace tunorra
