/*
 * Builds sprites, buttons and masks from picture names. CreateSprite() and CreateCbSprite() go
 * through withPicture(), which turns a missing picture into a tiny empty sprite, so their callers
 * can add children without a test for null. Larger pieces are built on these: videoButton() on
 * enlargedButton(), and that on CreateCbSprite(). Children are placed by the size their parent has
 * at that moment, so the size is settled first.
 */
#include "app/ui/Factory.h"

#include "app/ui/CLabelTTF.h"
#include "app/ui/Layout.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

// Above zero, so that dividing by the size, as stretchOverWindow() does, gives a finite scale.
constexpr Size kEmptySize{1, 1};

template <class T>
Handle<T> withPicture(Handle<T> sprite, std::string_view picture) {
    // The call is made on T, so a CSprite runs its own initWithFile(), which also sets the touch
    // area.
    if (sprite->initWithFile(picture)) {
        sprite->setName(picture);
    } else {
        sprite->setContentSize(kEmptySize);
    }
    return sprite;
}

} // namespace

Handle<Sprite> CreateSprite(std::string_view picture) { return withPicture(make<Sprite>(), picture); }

Handle<Scale9Sprite> CreateScale9Sprite(std::string_view picture, Size size) {
    auto sprite = make<Scale9Sprite>(findSpriteFrame(picture));
    // One side alone is ignored: 300 × 0 keeps the picture's size.
    if (sprite && size.width > 0 && size.height > 0) sprite->setContentSize(size);
    return sprite;
}

Handle<Node> stretchedPicture(std::string_view picture, Size size) {
    Handle<Node> node = CreateScale9Sprite(picture);
    if (!node) node = make<Sprite>();
    // Set here for both kinds, and also when a side is 0, which CreateScale9Sprite() would ignore.
    node->setContentSize(size);
    return node;
}

Handle<Sprite> CreateBgForLable(std::string_view picture, std::string_view text, float fontSize, Size size) {
    auto background = CreateSprite(picture);
    // This comes before the label, because centre() reads the size at once.
    if (size.width != 0) background->setContentSize(size);
    place(background.get(), plainLabel(text, fontSize), {.at = centre(background.get()), .name = kLabelName})
        ->setBox({});
    return background;
}

Handle<ParticleSystem> particleEffect(std::string_view file) {
    return EquipmentCtrl::getInstance().getLowMemoryEquipment() ? nullptr : make<ParticleSystem>(file);
}

void setPicture(Sprite* sprite, std::string_view picture) { sprite->setSpriteFrame(findSpriteFrame(picture)); }

void setPictureKeepingSize(Sprite* sprite, std::string_view picture) {
    // Read first, since setPicture() replaces it.
    const Size size = sprite->getContentSize();
    setPicture(sprite, picture);
    sprite->setContentSize(size);
}

Handle<CSprite> CreateCbSprite(std::string_view picture, ClickCallback callback, EClickEffect effect) {
    return withPicture(make<CSprite>(std::move(callback), effect), picture);
}

Handle<CSprite> CreateButton(std::string_view picture, ClickCallback callback, std::string_view textKey, float fontSize,
                             std::string_view icon, EClickEffect effect) {
    auto button = CreateCbSprite(picture, std::move(callback), effect);
    auto* label =
        place(button.get(), languageLabel(textKey, fontSize), {.at = centre(button.get()), .name = kLabelName});
    // Moves the label off the centre to make room, and shrinks it when the pair is too wide. This
    // is worked out once, while videoButton() repeats it for each language.
    if (!icon.empty()) alignCenterPosX(button.get(), button->addChild(CreateSprite(icon)), label, 5);
    return button;
}

Handle<CSprite> enlargedButton(std::string_view picture, float factor, ClickCallback callback, EClickEffect effect) {
    auto button = CreateCbSprite(picture, std::move(callback), effect);
    button->setContentSize(button->getContentSize() * factor);
    // The touch area does not follow the content size. With a factor of 2, a 100 × 50 picture gets
    // 200 × 100 for both.
    button->setTouchAreaSize(button->getContentSize());
    return button;
}

Handle<CSprite> videoButton(const VideoButtonLook& look, ClickCallback callback) {
    auto button = enlargedButton(look.picture, look.factor, std::move(callback), look.effect);
    auto* icon = button->addChild(CreateSprite("btnIcon/homeAdIcon.png"));
    icon->setContentSize(icon->getContentSize() * look.iconFactor);
    // No position is given here, because keepCentredPair() sets it for the icon and the label.
    auto* label = place(button.get(), languageLabel(look.textKey, look.fontSize), {.name = look.labelName});
    // Bold can change the label's width, so it is set before the pair is measured.
    label->setBold(look.bold);
    keepCentredPair(button.get(), icon, label, look.gap);
    return button;
}

Handle<Sprite> filledRectangle(std::string_view fill, Size size) {
    // Only an inner patch is stretched, so that the picture's edge cannot blur the rectangle's.
    constexpr Rect kPatch{{2, 2}, {2, 2}};
    const FrameHandle picture = findSpriteFrame(fill);
    // Without the picture there is no frame, but the sprite still gets its size and can be placed
    // as usual.
    auto rectangle = make<Sprite>(picture ? picture->part(kPatch) : nullptr);
    rectangle->setContentSize(size);
    return rectangle;
}

// Centre and size are the window's, so the parent should lie unscaled at the window's origin.
Sprite* create_9scale_mask(Node* parent, int opacity) {
    return place(parent, filledRectangle(kBlackFill, winSize()), {.at = windowCentre(), .z = -1, .opacity = opacity});
}

Sprite* addBlockingMask(Node* parent, int opacity, std::string_view name) {
    Sprite* mask = create_9scale_mask(parent, opacity);
    mask->setName(name);
    mask->setTouchListener(TouchListener::blockingEverything());
    return mask;
}

} // namespace tunorra
