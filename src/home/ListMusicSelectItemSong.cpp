/*
 * Draws a song row and keeps it matching its record. The build methods create the children empty
 * or with stand-by pictures, and showSong fills in the cover, texts, tags, lock state and preview
 * state, both at the end of building and whenever the row gets another song. Notices then redraw
 * only a part: a changed song refreshes the lock state, a changed preview the playing look. Since
 * children are reused, each show method has to set or hide whatever an earlier song may have left
 * behind.
 */
#include "home/ListMusicSelectItem.h"

#include <fmt/format.h>

#include "app/ui/AtcionNode.h"
#include "app/ui/Kit.h"
#include "app/ui/StarCrownView.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/SongPreview.h"
#include "store/StoreWidgets.h"

// A song row makes its children once, for every state, and from then on only changes what they show.
namespace tunorra {
namespace {

// The same size that the home list passes for a song row. Positions below derive from it: the
// middle is (340, 73), so the name starts at x 340 - 180 = 160.
constexpr Size kRowBgSize{680, 146};
constexpr Vec2 kMiddle = kRowBgSize.centre();
constexpr Vec2 kRightEdge = kRowBgSize.at(1, 0.5f);
constexpr float kNameSize = 32;
constexpr float kAuthorSize = 22;
// A longer text shrinks, to keep clear of the new or hot tag and of the buttons.
constexpr float kNameRoom = 440;
constexpr float kAuthorRoom = 400;

// A drag that begins on it still scrolls the list.
Handle<CSprite> listButton(std::string_view picture, ClickCallback callback) {
    auto button = CreateCbSprite(picture, std::move(callback));
    button->setIsSwallowTouch(false);
    return button;
}

// Starts again from 24 on each call, because the label may have been shrunk for an earlier text.
// It goes down one size at a time until the width is below 70 or the size is 11; at 11 a long text
// may still be wider.
void fitDifficultyText(Label* label) {
    constexpr float kLargest = 24, kSmallest = 11, kRoom = 70;
    label->setFontSize(kLargest);
    while (label->width() >= kRoom && label->getFontSize() > kSmallest) label->setFontSize(label->getFontSize() - 1);
}

// Moves the light from 0.8 of its own width to the point where its right edge meets the button's:
// for a button 200 wide and a light 40 wide, from x 32 to 180. It fades out before the 1.5 second
// pause, so the jump back to the start is not seen. The caller has to set the opacity to 0 for the
// first round.
Action sweepAcross(const Node* button, const Node* sweep) {
    const Vec2 end = within(button, 1, 0.5f) - Vec2{sweep->width() / 2, 0};
    return repeatForever(sequence(delay(0.01f), moveTo(0.01f, {0.8f * sweep->width(), end.y}), fadeIn(0.1f),
                                  moveTo(0.15f, end), fadeOut(0.05f), delay(1.5f)));
}

} // namespace

// Uses the same font sizes as the labels in buildTexts; with other sizes the text prepared here
// would not be the text that the row draws.
void ListMusicSelectItem::prepare(const MusicRecordTemplate& song) {
    findSpriteFrame(song.getCoverPicture());
    const float density = director().getPixelsPerPoint();
    rasteriseText({.text = song.getSongName(), .fontSize = kNameSize}, density);
    rasteriseText({.text = song.getAuthorName(), .fontSize = kAuthorSize}, density);
}

// The cover is built before the texts, as the dividing line begins at the cover's width. showSong
// goes last: it touches children from all four build steps and may itself start a preview, whose
// notices the row observes by then.
void ListMusicSelectItem::buildSongRow() {
    songBg_ = place(this, stretchedPicture(kCardPicture, kRowBgSize), {.at = centre(this), .name = "mBg"});
    switchBg_ = place(songBg_, stretchedPicture("homeScene/viewSwitchBg.png", kRowBgSize),
                      {.at = kRightEdge, .z = 1, .anchor = anchor::kRight, .name = "mSwitchBg"});
    place(songBg_, CreateSprite("homeScene/viewListLine.png"),
          {.at = kRowBgSize.at(1, 1), .anchor = anchor::kTopRight, .opacity = 0, .name = "mBgDiLine"});
    buildCover();
    buildTexts();
    buildProgress();
    buildPlayButtons();

    observe(notice::kPreviewChanged, [this](const Ref*) { updataItemPlayIdel(); });
    observe(notice::kPreviewDownloaded, [this](const Ref*) { showPreviewState(); });
    observe(notice::kSongChanged, [this](const Ref* payload) { onLoadFinshCallBack(IntRef::valueOr(payload, -1)); });
    showSong();
}

void ListMusicSelectItem::buildCover() {
    icon_ = place(songBg_, CreateSprite(getRecord()->getCoverPicture()),
                  {.at = kRowBgSize.at(0, 0.5f), .anchor = anchor::kLeft});
    CSprite* button =
        place(icon_, listButton(kPreviewButton, [this] { clickIconPlaySongBtn(); }), {.at = centre(icon_), .z = 1});
    // The whole cover takes the tap, not just the small icon in its middle.
    button->setTouchAreaSize(icon_->getContentSize());
    playIcon_ = button;
    equalizer_ =
        place(icon_, make<AtcionNode>(icon_->getContentSize()), {.at = centre(icon_), .z = 2, .name = "mAtcNode"});
    equalizer_->setBgVisble(80);
}

void ListMusicSelectItem::buildTexts() {
    place(songBg_, CreateSprite("homeScene/line.png"),
          {.at = {icon_->width(), kMiddle.y + 25}, .z = 1, .anchor = anchor::kLeft, .name = "mLine"});
    hardTag_ = place(songBg_, make<Sprite>(), {.at = kRowBgSize.at(0, 1), .z = 999, .anchor = anchor::kTopLeft});
    hardLabel_ = place(hardTag_, boldPlainLabel("", 24), {.anchor = anchor::kLeft});
    nameLabel_ = place(songBg_, plainLabel("", kNameSize), {.at = kMiddle + Vec2{-180, 46}, .anchor = anchor::kLeft});
    authorLabel_ = place(songBg_, plainLabel("", kAuthorSize),
                         {.at = kMiddle + Vec2{-180, 8}, .anchor = anchor::kLeft, .opacity = 125});
    typeTag_ =
        place(songBg_, make<Sprite>(), {.at = kRowBgSize.at(1, 1) + Vec2{10, 5}, .z = 2, .anchor = anchor::kTopRight});
}

void ListMusicSelectItem::buildProgress() {
    constexpr auto kStar = "homeScene/starSmall.png", kNoStar = "homeScene/starSmallBg.png";
    stars_ = place(songBg_, make<StarCrownView>(0, kStar, kNoStar, kStar, kNoStar, true),
                   {.at = kMiddle - Vec2{188, 38}, .anchor = anchor::kLeft});
    collectBtn_ = place(songBg_, listButton("homeScene/collectNoBtn.png", [this] { clickCollectionBtn(); }),
                        {.at = kMiddle - Vec2{10, 40}, .name = kFavouriteButton});
    // Shares its place with the stars; showLockState shows one or the other.
    lockIcon_ =
        place(songBg_, CreateSprite("homeScene/suo.png"), {.at = kMiddle - Vec2{175, 38}, .anchor = anchor::kLeft});
}

void ListMusicSelectItem::buildPlayButtons() {
    // The tag is read at the moment of the tap, since the same button serves coins and diamonds as
    // the row changes songs.
    moneyBtn_ = place(songBg_, listButton("btn/startBtn1.png", [this] { clickPlayBtn(PlayTag(moneyBtn_->getTag())); }),
                      {.at = kRightEdge - Vec2{175, 35}, .anchor = anchor::kRight, .name = kPriceButton});
    priceLabel_ =
        place(moneyBtn_, boldPlainLabel("", 32), {.at = centre(moneyBtn_) + Vec2{22, 0}, .name = "mPlayMoneyBtnTxt"});
    currencyIcon_ = place(moneyBtn_, make<Sprite>(), {.at = centre(moneyBtn_) - Vec2{33, 0}});

    playBtn_ = place(songBg_, listButton("btn/startBtn2.png", [this] { clickPlayBtn(PlayTag(playBtn_->getTag())); }),
                     {.at = kRightEdge - Vec2{5, 35}, .anchor = anchor::kRight, .name = kPlayButton});
    // The icon, the label and the light get no position here; showPlayButton and sweepAcross
    // arrange them for the current kind of button.
    adIcon_ = playBtn_->addChild(CreateSprite("homeScene/ad.png"));
    playLabel_ = place(playBtn_, boldPlainLabel("", 32), {.name = "mPlayADBtnTxt"});
    sweep_ = place(playBtn_, CreateSprite("homeScene/guangtx.png"), {.z = 1, .name = "mPlayAdBtnTx"});
}

void ListMusicSelectItem::showSong() {
    const MusicRecordTemplate& song = *getRecord();
    setPictureKeepingSize(icon_, song.getCoverPicture());
    nameLabel_->setFittedString(song.getSongName(), kNameRoom);
    authorLabel_->setFittedString(song.getAuthorName(), kAuthorRoom);
    showTags();
    showLockState();
    showPreviewState();

    // On the home list, the row of the song played last starts its preview by itself, through the
    // same path as a tap. Rows on the result page do not, nor does any row while the song layer is
    // open.
    const MusicRecordTemplate* lastPlayed = MusicDataCtrl::getInstance().getCurPlayMusic();
    if (lastPlayed && lastPlayed->getID() == song.getID() && !isOverLayer_ && !gameData().getIsOpenSongLayer()) {
        clickIconPlaySongBtn();
    }
}

void ListMusicSelectItem::showTags() {
    const SongType type = getRecord()->getSongType();
    typeTag_->setVisible(type == SongType::New || type == SongType::Hot);
    if (typeTag_->isVisible()) {
        setPicture(typeTag_, type == SongType::New ? "homeScene/newTag.png" : "homeScene/hotTag.png");
    }

    const SongDfType difficulty = getRecord()->getSongDfType();
    hardTag_->setVisible(difficulty == SongDfType::Hard || difficulty == SongDfType::Expert);
    if (!hardTag_->isVisible()) return;
    // The picture is set before the label is placed, because the label's height in the tag follows
    // from the picture's size.
    setPicture(hardTag_, fmt::format("homeScene/hardType_{}.png", static_cast<int>(difficulty)));
    hardLabel_->setLocalStringKey(difficulty == SongDfType::Hard ? "Hard_songs_Key" : "Expert_songs_Key");
    hardLabel_->setPosition({7, hardTag_->height() / 2});
    fitDifficultyText(hardLabel_);
}

// Locked does not mean priced: a locked song of type Free shows the lock with the plain play
// button. A priced song offers two ways in, the video button and the currency button.
void ListMusicSelectItem::showLockState() {
    const MusicRecordTemplate& song = *getRecord();
    const bool priced = song.isLocked() && song.getUnLockType() != UnLockType::Free;
    lockIcon_->setVisible(song.isLocked());
    stars_->setVisible(!song.isLocked());
    stars_->updateView(song.getCurStarCount());
    stars_->setStarPos(-10);
    collectBtn_->setVisible(!song.isLocked());
    setPicture(collectBtn_, song.getCollectionType() ? "homeScene/collectOkBtn.png" : "homeScene/collectNoBtn.png");
    showPlayButton(priced);

    moneyBtn_->setVisible(priced);
    // The currency button is hidden by now, so its old tag, icon and price can stay until a priced
    // song needs it.
    if (!priced) return;
    const bool inCoins = song.getUnLockType() == UnLockType::Coins;
    // clickPlayBtn picks the currency to charge by this tag, so tag and icon have to change
    // together.
    moneyBtn_->setTag(inCoins ? kCoins : kDiamonds);
    setPicture(currencyIcon_, inCoins ? kCoinIcon : kDiamondIcon);
    priceLabel_->setString(std::to_string(song.getUseCurrency()));
}

void ListMusicSelectItem::showPlayButton(bool byVideo) {
    const PlayTag tag = byVideo ? kVideo : kFree;
    // 30 applies only to an unlocked song in a row that has been updated at least once; a fresh
    // row or a locked song gets 32.
    const float fontSize = reused_ && !getRecord()->isLocked() ? 30 : 32;
    // Nothing to change, so a light that is already sweeping carries on instead of starting over.
    if (playBtn_->getTag() == tag && playLabel_->getFontSize() == fontSize) return;
    playLabel_->setFontSize(fontSize);
    playBtn_->setTag(tag);
    setPicture(playBtn_, byVideo ? "btn/startBtn3.png" : "btn/startBtn2.png");
    playLabel_->setLocalStringKey(byVideo ? "Play_adsongs_Key" : "Play_Songs_Key");
    // Needs the new picture and text in place first. With a button 200 wide and an icon 30 wide, a
    // video label gets 170 - 30 = 140 and a free one 170.
    playLabel_->shrinkToWidth(0.85f * playBtn_->width() - (byVideo ? adIcon_->width() : 0));
    adIcon_->setVisible(byVideo);
    // Ends the sweep of a button that was a video button before; the light stays invisible unless
    // it is started again below.
    sweep_->stopAllActions();
    sweep_->setOpacity(0);
    if (byVideo) {
        alignCenterPosX(playBtn_, adIcon_, playLabel_, 5);
        sweep_->run(sweepAcross(playBtn_, sweep_));
    } else {
        // The label may still stand beside the ad icon from an earlier song, so both anchor and
        // position are set anew.
        playLabel_->setAnchorPoint(anchor::kCentre);
        playLabel_->setPosition(centre(playBtn_));
    }
}

// Takes the playing state from SongPreview and copies it into the record, where updataItemPlayIdel
// reads it.
void ListMusicSelectItem::showPreviewState() {
    const bool playing = SongPreview::isCurrent(*getRecord());
    getRecord()->setCurIsPlaying(playing);
    // The icon is made transparent rather than hidden with setVisible, as it is also the button
    // whose tap toggles the preview.
    playIcon_->setOpacity(playing ? 0 : kOpaque);
    // A row may be redrawn in the middle of the bounce from updataItemPlayIdel; without stopping
    // it, the scale would go on changing.
    switchBg_->stopAllActions();
    switchBg_->setScale(1);
    switchBg_->setOpacity(playing ? kOpaque : 0);
    equalizer_->setVisible(playing);
    playing ? equalizer_->startPlay() : equalizer_->stopPlay();
}

// Each song row gets the notice, but only the one now playing bounces, from 0.98 over 1.05 to 1.
// The redraw comes first because it resets the scale and refreshes the playing flag tested next.
void ListMusicSelectItem::updataItemPlayIdel() {
    showPreviewState();
    if (!getRecord()->getCurIsPlaying()) return;
    switchBg_->setScale(0.98f);
    switchBg_->run(sequence(scaleTo(0.08f, 1.05f), scaleTo(0.15f, 1)));
}

// Redraws stars, lock, favourite and buttons; cover and texts stay. A notice without a payload
// counts as id -1.
void ListMusicSelectItem::onLoadFinshCallBack(int songId) {
    if (songId == getRecord()->getID()) showLockState();
}

} // namespace tunorra
