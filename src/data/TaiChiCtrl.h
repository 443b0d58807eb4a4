#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tunorra {

// Each country's thresholds of advertisement revenue.
class TaiChiCtrl {
public:
    static TaiChiCtrl& getInstance();
    // Reads the packaged table.
    TaiChiCtrl();
    explicit TaiChiCtrl(std::string_view text);

    // The position, from 1, of the first threshold that `total` reaches; 0 for none.
    int getPercentByCtry(const std::string& country, double total) const;

private:
    std::map<std::string, std::vector<double>> thresholds_;
};

} // namespace tunorra
