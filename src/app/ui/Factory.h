#pragma once

#include <string_view>

#include "app/ui/CSprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"

// A picture is the name of a frame of a loaded sheet, or else of a file.
namespace tunorra {

// The name of the text on a button or on a labelled picture.
inline constexpr std::string_view kLabelName = "lable";

// Named after its picture. A missing picture gives an empty sprite of 1 × 1, never null.
Handle<Sprite> CreateSprite(std::string_view picture);
// Null when the picture is missing. It keeps the picture's size unless both sides of `size` are above 0.
Handle<Scale9Sprite> CreateScale9Sprite(std::string_view picture, Size size = {});
// A nine-slice to put children on: a missing picture gives an empty sprite of that size, never null.
Handle<Node> stretchedPicture(std::string_view picture, Size size);
// A picture with a plain text in its middle. A width of 0 keeps the picture's size.
Handle<Sprite> CreateBgForLable(std::string_view picture, std::string_view text, float fontSize, Size size = {});
// Null on a device that is low on memory.
Handle<ParticleSystem> particleEffect(std::string_view file);

// Gives a sprite another picture, and that picture's size.
void setPicture(Sprite* sprite, std::string_view picture);
void setPictureKeepingSize(Sprite* sprite, std::string_view picture);

// Named after its picture. A missing picture gives an empty button that cannot be tapped, never null.
Handle<CSprite> CreateCbSprite(std::string_view picture, ClickCallback callback, EClickEffect effect = ClickEffectNone);
// A button with a language label, and an icon to the left of it unless `icon` is empty.
Handle<CSprite> CreateButton(std::string_view picture, ClickCallback callback, std::string_view textKey, float fontSize,
                             std::string_view icon = {}, EClickEffect effect = ClickEffectNone);
// The picture stretched to `factor` times its size, touch area included. Its children are not scaled.
Handle<CSprite> enlargedButton(std::string_view picture, float factor, ClickCallback callback,
                               EClickEffect effect = ClickEffectNone);

struct VideoButtonLook {
    std::string_view picture = "btn/startBtn3.png";
    float factor = 2;
    float iconFactor = 2;
    std::string_view textKey = {};
    float fontSize = 57;
    bool bold = true;
    float gap = 10;
    std::string_view labelName = kLabelName;
    EClickEffect effect = ClickEffectNone;
};

// An enlarged button that shows the video icon beside a language label.
Handle<CSprite> videoButton(const VideoButtonLook& look, ClickCallback callback);

// The colours that masks, strips and invisible touch guards are stretched from.
inline constexpr std::string_view kNightFill = "maskBg2.png";
inline constexpr std::string_view kBlackFill = "maskBg3.png";
// A rectangle in the colour of one of them, anchored at its centre.
Handle<Sprite> filledRectangle(std::string_view fill, Size size);

inline constexpr int kMaskOpacity = 160;
// Dims the whole window behind the parent's other children. It takes no touches.
Sprite* create_9scale_mask(Node* parent, int opacity = kMaskOpacity);
// The same mask, keeping every touch from whatever lies behind it.
Sprite* addBlockingMask(Node* parent, int opacity, std::string_view name = "mBgLayer");

} // namespace tunorra
