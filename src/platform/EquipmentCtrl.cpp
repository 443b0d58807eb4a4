/*
 * Forwards device queries and commands to one Java class by method name. The window's proportions
 * are worked out here instead, and the memory verdict is kept after the first query.
 */
#include "platform/EquipmentCtrl.h"

#include "engine/scene/Director.h"
#include "engine/services/Java.h"
#include "platform/JavaClasses.h"

namespace tunorra {
namespace {

using javaClass::kEquipment;

// The limit itself counts as low: 2048 is low, 2049 is not, and an answer of 0 is low as well.
constexpr std::int32_t kLowMemoryMegabytes = 2048;

} // namespace

bool EquipmentCtrl::getNetWorkIdel() const { return callJava<bool>(kEquipment, "getNetWorkIdel"); }

bool EquipmentCtrl::getLowMemoryEquipment() {
    // The empty optional means not asked yet, so a stored false is not asked for again.
    if (!lowMemory_) {
        const auto megabytes = static_cast<std::int32_t>(callJava<std::int64_t>(kEquipment, "getTotalMemory"));
        lowMemory_ = megabytes <= kLowMemoryMegabytes;
    }
    return *lowMemory_;
}

// A window of 1080 by 2400 gives about 2.2 and passes; 1080 by 1920 gives about 1.8 and does not.
bool EquipmentCtrl::getEquipmentIsDoublePage() const { return winSize().height / winSize().width >= 2; }

std::string EquipmentCtrl::getVersionName() const { return callJava<std::string>(kEquipment, "getVersionName"); }
std::string EquipmentCtrl::getPhoneSim() const { return callJava<std::string>(kEquipment, "getPhoneSim"); }
std::string EquipmentCtrl::getLocalCode() const { return callJava<std::string>(kEquipment, "getLocalCode"); }
void EquipmentCtrl::requsetNetCode() { callJava(kEquipment, "getNetCode"); }

void EquipmentCtrl::doRate() { callJava(kEquipment, "doRate"); }
void EquipmentCtrl::doShake(int amount) { callJava(kEquipment, "doShake", amount); }
// The Java method has another name, and the string has to match that one.
void EquipmentCtrl::showKaiPingAd() { callJava(kEquipment, "showAppAd"); }

void EquipmentCtrl::setIsOnGamePlay(bool playing) { callJava(kEquipment, "setIsOnGamePlay", playing); }
void EquipmentCtrl::setGameIsPlay(bool playing) { callJava(kEquipment, "setGameIsPlay", playing); }
void EquipmentCtrl::setIsfirstLoad(bool first) { callJava(kEquipment, "setIsFirstLoad", first); }

void EquipmentCtrl::debugLog(std::string_view tag, std::string_view text) {
    callJava(kEquipment, "debugLog", tag, text);
}
void EquipmentCtrl::debugLog(std::string_view tag, double number) { callJava(kEquipment, "debugLog", tag, number); }

} // namespace tunorra
