#pragma once
#include "framework/assets/Language.h"

#include <memory>
#include <string>

namespace Quillon::Assets {

// A designer-edited value that reads as a text in each language; shared by reference between components.
class StringableAsset {
public:
    virtual ~StringableAsset() = default;
    virtual std::string Get(const Language& language) const = 0;
};

using StringableAssetRef = std::shared_ptr<const StringableAsset>;

} // namespace Quillon::Assets
