/*
 * Feeds locale names to deviceLanguage() through the shared services and checks the number it
 * gives.
 */
#include "engine/services/DeviceLanguage.h"

#include "support/Harness.h"

namespace tunorra::test {
namespace {

TEST(DeviceLanguage, ComesFromTheLocale) {
    // The region decides within Chinese: zh_CN gives 1 and zh_SG 21, yet en_HK stays 0.
    const std::map<std::string, int> codes = {
        {"", 0},       {"C.UTF-8", 0}, {"fil_PH", 0}, {"arn_CL", 0}, {"zh_CN.UTF-8", 1},  {"de_DE@euro", 4},
        {"es", 5},     {"ru_RU", 7},   {"pt-BR", 11}, {"nn_NO", 13}, {"zh_TW.UTF-8", 21}, {"zh-Hant-HK", 21},
        {"zh_SG", 21}, {"en_HK", 0},   {"vi_VN", 20}, {"id_ID", 22}, {"th_TH", 23}};
    for (const auto& [locale, code] : codes) {
        services().locale = locale;
        EXPECT_EQ(deviceLanguage(), code) << locale;
    }
}

} // namespace
} // namespace tunorra::test
