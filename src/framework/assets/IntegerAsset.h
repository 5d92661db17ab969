#pragma once
#include "framework/assets/StringableAsset.h"

#include <cstdint>
#include <string>

namespace Quillon::Assets {

// A tunable whole number (coin rewards, prices); as a text it is the same decimal number in every language.
class IntegerAsset : public StringableAsset {
public:
    IntegerAsset() = default;
    explicit IntegerAsset(std::int32_t v) : value(v) {}

    std::int32_t value = 0;

    std::string Get(const Language&) const override { return std::to_string(value); }
};

using IntegerAssetRef = std::shared_ptr<const IntegerAsset>;

} // namespace Quillon::Assets
