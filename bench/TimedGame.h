#pragma once

#include "Meters.h"
#include "game/WholeGame.h"

namespace tunorra::bench {

// The whole game on the desktop's own services and a real screen. Only its clock is the harness's, so it
// runs as fast as it can.
class TimedGame : public test::WholeGame {
public:
    // One value for each frame. Times are in milliseconds.
    struct Frames {
        std::vector<double> work;
        std::vector<double> whole;
        std::vector<double> drawCalls;
    };

    TimedGame();

    // Through the loading scene, as someone who has played and rated it before, and past the day's offer.
    void launchToHome();
    // Closes whatever the scene has opened with.
    void closeDialogs();
    // From the home scene to the first frame of the play scene.
    void tapPlay(int songId);
    // From there to the first frame of the result scene, with every tile and every coin.
    void playThrough();
    Frames record(const std::function<void()>& play);

    // Every recorded frame is drawn. To save time, only the first of each scene and one in so many of the others are.
    int drawEvery = 120;

private:
    void TestBody() override {}
    void inEngine(const std::function<void()>& work) override;
    void finishFrame();

    Screen screen_;
    DrawList list_;
    Weak<Scene> drawnScene_;
    int framesSinceDrawn_ = 0;
    // Of the frame that is under way.
    double work_ = 0;
    double wall_ = 0;
    std::optional<Frames> recorded_;
};

} // namespace tunorra::bench
