#pragma once

namespace com::quenby::loomcraft {

// Android's gravity values, passed to the SDK as they are.
enum class LoomcraftAdBannerGravity { TOP = 48, BOTTOM = 87 };

}  // namespace com::quenby::loomcraft
