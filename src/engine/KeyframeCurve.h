#pragma once
#include "engine/JsonFwd.h"

#include <memory>
#include <vector>

namespace Engine {

// One key of a keyframe curve. The tangents are slopes (value per unit of time) on either side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// A curve authored as keys with tangents, evaluated at a float.
//
// Between two keys k0 and k1 the value is the cubic Hermite spline through (k0.time, k0.value) and
// (k1.time, k1.value) with slopes k0.outTangent and k1.inTangent (each scaled by the key interval, so a tangent
// of 1 means a slope of 1 in the curve's own units). Before the first key the value is the first key's value,
// after the last key the last key's value. A curve with one key is that key's value everywhere; an empty curve
// is 0 everywhere (IsEmpty tells the two cases apart for callers that skip empty curves).
//
// JSON, either form:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}   members other than time and
//                                                                               value default to 0
//   [[time, value, inTangent, outTangent], ...]                                 two-element keys have flat tangents
// Keys are sorted by time when read; a key that is not a number array or object, or a non-finite number, is a
// DataError. Written back as the object form.
//
// Copies are cheap and share their keys: the keys are immutable once set.
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Keyframe> keys);
    KeyframeCurve(std::initializer_list<Keyframe> keys) : KeyframeCurve(std::vector<Keyframe>(keys)) {}

    // A straight line from (0, from) to (1, to): the usual default of a progress curve.
    static KeyframeCurve Linear(float from = 0.0f, float to = 1.0f);
    static KeyframeCurve Constant(float value);

    float Evaluate(float time) const;

    bool IsEmpty() const { return Keys().empty(); }
    std::size_t KeyCount() const { return Keys().size(); }
    const std::vector<Keyframe>& Keys() const;
    // Returns a curve with the key added (kept in time order); this one is unchanged.
    KeyframeCurve WithKey(const Keyframe& key) const;

    // The time span covered by the keys (0 and 0 for an empty curve).
    float StartTime() const;
    float EndTime() const;

    friend bool operator==(const KeyframeCurve& a, const KeyframeCurve& b) { return a.Keys() == b.Keys(); }

    // Reads either JSON form above; throws DataError with what was wrong.
    static KeyframeCurve FromJson(const Json& json);
    Json ToJson() const;

private:
    std::shared_ptr<const std::vector<Keyframe>> keys_;
};

// For MEADOW_JSON_RECORD members of type KeyframeCurve.
void to_json(Json& json, const KeyframeCurve& curve);
void from_json(const Json& json, KeyframeCurve& curve);
void to_json(nlohmann::json& json, const KeyframeCurve& curve);
void from_json(const nlohmann::json& json, KeyframeCurve& curve);

} // namespace Engine
