/*
 * Plain records that pair a key with one value, flattened to strings, numbers and flags. The
 * vector types convert from and to the engine's vectors, one float field per component.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace com::quenby::loomcraft {

// The entry records of the preference store's six pools; the field names are the JSON names.
struct UString {
    std::string Key;
    std::string Value;
};

// The scalar records have no constructors: the save model fills them by braces, so Key must stay
// ahead of Value.
struct UFloat {
    std::string Key;
    float Value = 0.0f;
};

struct UInteger {
    std::string Key;
    std::int32_t Value = 0;
};

struct UBoolean {
    std::string Key;
    bool Value = false;
};

struct UVector2 {
    UVector2() = default;
    UVector2(std::string key, engine::Vector2 v) : Key(std::move(key)), ValueX(v.x), ValueY(v.y) {}
    engine::Vector2 ToVector2() const { return {ValueX, ValueY}; }

    std::string Key;
    float ValueX = 0.0f;
    float ValueY = 0.0f;
};

struct UVector3 {
    UVector3() = default;
    UVector3(std::string key, engine::Vector3 v)
        : Key(std::move(key)), ValueX(v.x), ValueY(v.y), ValueZ(v.z) {}
    engine::Vector3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
    // Drops the third component: (1, 2, 3) gives (1, 2).
    engine::Vector2 ToVector2() const { return {ValueX, ValueY}; }

    std::string Key;
    float ValueX = 0.0f;
    float ValueY = 0.0f;
    float ValueZ = 0.0f;
};

}  // namespace com::quenby::loomcraft
