#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "support/Fakes.h"
#include "support/Screenshot.h"

namespace tunorra::test {

inline constexpr float kFrame = 1.0f / 60;

// Makes the folders on the way.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
// The same folders, with a link for each file.
void mirrorWithLinks(const std::filesystem::path& from, const std::filesystem::path& to);

// The engine on a fake clock and scripted services, with the built assets and an empty data directory.
class Harness : public testing::Test {
public:
    Harness();
    ~Harness() override;

    // Before any scene is made. The default is 720 × 1280.
    void setScreen(Size points);
    // From then on this asset reads as `bytes`, or is missing without them.
    void replaceAsset(const std::string& name, const std::optional<std::string>& bytes);
    // Runs `play` in a process of its own and shuts the game down there; this process then starts from
    // what that one saved. Call it before anything else has touched the game.
    void inEarlierRun(const std::function<void()>& play);

    // Makes the scene the running one.
    template <class T>
    T* show(const Handle<T>& scene) {
        director().replaceScene(scene);
        step();
        return scene.get();
    }
    Scene* showEmptyScene() { return show(make<Scene>()); }

    void step(float dt = kFrame);
    void wait(float seconds);
    // Steps until `done`; false when the time runs out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float limit = 10);
    // The real time that passes meanwhile is not the game's.
    void spendInBackground(float seconds);

    // The first node of this name below `root`, or in the running scene; null when there is none.
    template <class T = Node>
    T* find(std::string_view name, Node* root = nullptr) const {
        for (T* node : findAll<T>(root)) {
            if (node->getName() == name) return node;
        }
        return nullptr;
    }
    // Every T below `root`, or in the running scene, parents first.
    template <class T>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> found;
        for (Node* node : descendants(root ? root : runningScene())) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* findFirst(Node* root = nullptr) const {
        const auto found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    static Vec2 centreOf(const Node* node) { return node->convertToWorldSpace(node->getContentSize().centre()); }

    // Real touches. A tap lasts until a button has had the time to answer it.
    Input& input() { return director().input(); }
    void press(int finger, Vec2 point);
    void lift(int finger, Vec2 point);
    void tap(Vec2 point);
    void tap(const Node* node);
    void tap(std::string_view name);
    void drag(Vec2 from, Vec2 to, float seconds = 0.2f);

    // Runs after every frame, whichever function has stepped it.
    std::function<void(float dt)> afterStep;
    RecordingAudio& sound;
    ScriptedJava& javaSide;
    ScriptedNetwork& net;
    std::vector<std::string> loggedErrors;
    const std::filesystem::path scratch;
    const std::filesystem::path dataDirectory = scratch / "data";

private:
    // The harness's steps and touches go through this, so that the benchmark can time them and nothing else.
    virtual void inEngine(const std::function<void()>& work) { work(); }
    static std::vector<Node*> descendants(Node* root);
};

} // namespace tunorra::test
