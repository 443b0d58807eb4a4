#include <thread>

#include "data/GameData.h"
#include "platform/EquipmentCtrl.h"
#include "platform/JavaCallbacks.h"
#include "platform/ShushuCtrl.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using Device = Harness;

TEST_F(Device, TheMemoryClassIsAskedOnceAndIsLowWhenUnknown) {
    for (const auto& [megabytes, low] : {std::pair{2048, true}, std::pair{2049, false}}) {
        // A new object per round, since the answer stays with the object. The second answer lies
        // across the 2048 limit (2048, then 8192), so asking again would flip the result.
        EquipmentCtrl device;
        javaSide.answer("getTotalMemory", std::int64_t{megabytes});
        EXPECT_EQ(device.getLowMemoryEquipment(), low);
        javaSide.answer("getTotalMemory", std::int64_t{low ? 8192 : 512});
        EXPECT_EQ(device.getLowMemoryEquipment(), low);
    }
    javaSide.missing.insert("getTotalMemory");
    EXPECT_TRUE(EquipmentCtrl().getLowMemoryEquipment());
}

TEST_F(Device, AScreenIsTallFromTwiceItsWidth) {
    setScreen({720, 1439});
    EXPECT_FALSE(EquipmentCtrl::getInstance().getEquipmentIsDoublePage());
    setScreen({720, 1440});
    EXPECT_TRUE(EquipmentCtrl::getInstance().getEquipmentIsDoublePage());
}

TEST_F(Device, TheNetCodeFromAnotherThreadWaitsForTheEngine) {
    std::thread([] { fromJava::onGetNetCode(R"({"country":"BR"})"); }).join();
    // The thread has already been joined, so the empty code shows that the call only queued it for
    // the next step.
    EXPECT_EQ(GameData::getInstance().getNetCode(), "");
    step();
    EXPECT_EQ(GameData::getInstance().getNetCode(), R"({"country":"BR"})");
}

TEST_F(Device, ALiteralEventValueIsSentAsText) {
    ShushuCtrl::getInstance().listernEnvent("event", "property", "value");
    EXPECT_EQ(javaSide.calls.at(0).arguments.at(2), JavaValue("value"));
}

} // namespace
} // namespace tunorra::test
