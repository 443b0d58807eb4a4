#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tunorra {

// The interface's texts in one language, at first English.
class CStrConfig {
public:
    static CStrConfig& getInstance();

    CStrConfig() { loadString(); }

    void setStringType(int code) { stringType_ = code; }
    // When the table cannot be opened, the texts stay as they are.
    void loadString();
    std::string operator[](std::string_view key) const;

private:
    int stringType_ = 0;
    std::map<std::string, std::string, std::less<>> strings_;
};

// A key that the table lacks stands for itself, so song names and prices may pass through here.
inline std::string getLocalString(std::string_view key) { return CStrConfig::getInstance()[key]; }

} // namespace tunorra
