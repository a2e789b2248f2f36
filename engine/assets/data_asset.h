#pragma once

#include "engine/assets/resource.h"

namespace engine {

/// Base of content records stored as JSON resources (`{"type": "ItemDataList", ...fields}`).
/// A subclass registers its fields with `Registry::dataAsset`; each file is loaded once and
/// shared by everything that references it.
class DataAsset : public Resource {};

}  // namespace engine
