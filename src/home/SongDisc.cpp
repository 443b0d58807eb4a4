/*
 * Stacks a song's cover, equaliser, turning picture and listen icon around one centre and switches
 * them between rest and play. The constructor leaves the parts in the resting state, so setPlaying
 * is needed only to change it.
 */
#include "home/SongDisc.h"

#include "app/ui/AtcionNode.h"
#include "app/ui/Kit.h"
#include "data/MusicTemplate.h"

namespace tunorra {

SongDisc::SongDisc(const MusicTemplate& song, const SongDiscLook& look) {
    setPicture(this, look.picture);
    const Vec2 middle = centre(this);
    const Node* cover = place(this, CreateSprite(song.getCoverPicture()), {.at = middle, .scale = look.coverScale});
    equaliser_ = place(this, make<AtcionNode>(cover->getContentSize()),
                       {.at = middle, .scale = look.equaliserScale, .name = "musicAtc", .visible = false});
    equaliser_->setBgVisble(0);
    turningDisc_ = place(this, CreateSprite(look.turningPicture), {.at = middle, .name = "coinImgBg1"});
    listenIcon_ = place(this, CreateSprite("btn/cd_weibo.png"), {.at = middle, .name = "shitingBtn"});
}

void SongDisc::setPlaying(bool playing) {
    listenIcon_->setVisible(!playing);
    equaliser_->setVisible(playing);
    playing ? equaliser_->startPlay() : equaliser_->stopPlay();
    // Without the stop, a second setPlaying(true) would add another endless rotation to the one
    // running. Just this picture turns, once in 3 seconds, while the cover stays still.
    turningDisc_->stopAllActions();
    turningDisc_->setRotation(0);
    if (playing) turningDisc_->run(repeatForever(rotateBy(3, 360)));
}

} // namespace tunorra
