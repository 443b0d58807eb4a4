/*
 * Answers the game's calls to Java from two tables, filled at construction and keyed by the
 * method's name alone. An entry of `answers_` returns a value, and one of `requests_` runs within
 * the call itself, so its callback has come before call() returns. A rewarded video takes longer:
 * its request only sets a flag, which takeVideoRequest() hands over once and clears.
 */
#include "desktop/DesktopJava.h"

#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "platform/JavaCallbacks.h"
#include "platform/ServerSettings.h"

namespace tunorra {
namespace {

// The product is taken in 64 bits before the shift: 2097152 pages of 4096 bytes give 8192.
std::int64_t memoryInMegabytes() { return std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20; }

// "pt_BR.UTF-8" gives "BR"; a locale without an underscore, such as "C", gives an empty string.
std::string localeCountry() {
    const std::string& locale = services().locale;
    const auto separator = locale.find('_');
    return separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
}

bool hasServer() {
    return !serverSettings().SongDownloadBaseUrl.empty() || !serverSettings().ConfigDownloadBaseUrl.empty();
}

void logCall(const JavaCall& call) {
    std::vector<std::string> words;
    const auto addWord = [&]<class T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>) words.push_back(fmt::to_string(value));
    };
    for (const JavaValue& argument : call.arguments) std::visit(addWord, argument);
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string className = call.className.substr(call.className.rfind('/') + 1);
    logDebug("{}.{}({})", className, call.method, fmt::join(words, ", "));
}

} // namespace

DesktopJava::DesktopJava() {
    answers_ = {
        {"getTotalMemory", memoryInMegabytes},
        {"getVersionName", [] { return std::string(TUNORRA_VERSION); }},
        {"getLocalCode", localeCountry},
        {"getPhoneSim", [] { return std::string(); }},
        {"getNetWorkIdel", hasServer},
        {"getFullAdsLoaded", [] { return false; }},
        {"getRewardedAdsLoaded", [] { return true; }},
    };
    requests_ = {
        {"getNetCode", [] { fromJava::onGetNetCode(""); }},
        {"requestFullAds", fromJava::onInterstitialFild},
        {"showFullAds", fromJava::onInterstitialClosed},
        {"requestRewardedAds", fromJava::onRewardedAdLoadedFinish},
        {"showRewardedAds", [this] { videoRequested_ = true; }},
    };
}

std::optional<JavaValue> DesktopJava::call(const JavaCall& call) {
    if (const auto answer = answers_.find(call.method); answer != answers_.end()) return answer->second();
    // A JNI signature ends with its return type, V for void. A void method succeeds even without
    // an entry in `requests_`, while one that should return a value and has no answer gives
    // nothing.
    if (!call.signature.ends_with('V')) return std::nullopt;
    logCall(call);
    if (const auto request = requests_.find(call.method); request != requests_.end()) request->second();
    return JavaValue{};
}

bool DesktopJava::takeVideoRequest() { return std::exchange(videoRequested_, false); }

std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

} // namespace tunorra
