/*
 * Turns key lists or JSON into immutable, time-sorted curves, evaluates them and writes them back.
 * Every non-empty key list passes through the vector constructor, which sorts it and puts it
 * behind a shared pointer; Evaluate counts on that order for its binary search. Read and Write are
 * templates, so the ordered JSON type and the default nlohmann one share the same checks and
 * output form.
 */
#include "engine/KeyframeCurve.h"

#include "engine/Error.h"
#include "engine/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Engine {
namespace {

const std::vector<Keyframe>& NoKeys()
{
    // Keys returns a reference, so a curve without keys needs a vector that outlives the call.
    static const std::vector<Keyframe> none;
    return none;
}

void SortByTime(std::vector<Keyframe>& keys)
{
    // Stable, so keys with equal times keep their given order and form a step: with (0, 0), (1,
    // 5), (1, 9), (2, 0) the curve runs towards 5 just before 1 and is 9 at 1.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

template <typename J>
float ReadNumber(const J& json, const std::string& what)
{
    if (!json.is_number()) throw DataError("keyframe curve: " + what + " is not a number");
    // Checked as a double first: a value beyond float range would not convert safely.
    double value = json.template get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw DataError("keyframe curve: " + what + " is not a finite float");
    return static_cast<float>(value);
}

template <typename J>
Keyframe ReadKey(const J& json, std::size_t index)
{
    const std::string where = "key " + std::to_string(index);
    Keyframe key;
    if (json.is_array()) {
        if (json.size() != 2 && json.size() != 4)
            throw DataError("keyframe curve: " + where + " needs [time, value] or [time, value, in, out]");
        key.time = ReadNumber(json[0], where + " time");
        key.value = ReadNumber(json[1], where + " value");
        if (json.size() == 4) {
            key.inTangent = ReadNumber(json[2], where + " inTangent");
            key.outTangent = ReadNumber(json[3], where + " outTangent");
        }
        return key;
    }
    if (!json.is_object()) throw DataError("keyframe curve: " + where + " is neither an array nor an object");
    if (!json.contains("time") || !json.contains("value"))
        throw DataError("keyframe curve: " + where + " lacks \"time\" or \"value\"");
    key.time = ReadNumber(json["time"], where + " time");
    key.value = ReadNumber(json["value"], where + " value");
    if (json.contains("inTangent")) key.inTangent = ReadNumber(json["inTangent"], where + " inTangent");
    if (json.contains("outTangent")) key.outTangent = ReadNumber(json["outTangent"], where + " outTangent");
    return key;
}

template <typename J>
KeyframeCurve Read(const J& json)
{
    const J* keys = &json;
    if (json.is_object()) {
        if (!json.contains("keys")) throw DataError("keyframe curve: object lacks \"keys\"");
        keys = &json["keys"];
    }
    if (!keys->is_array()) throw DataError("keyframe curve: keys are not an array");
    std::vector<Keyframe> result;
    result.reserve(keys->size());
    // The index in an error message is the key's place in the input, as sorting comes later in the
    // constructor.
    for (std::size_t i = 0; i < keys->size(); ++i) result.push_back(ReadKey((*keys)[i], i));
    return KeyframeCurve(std::move(result));
}

template <typename J>
J Write(const KeyframeCurve& curve)
{
    // Both tangents are written even when 0, and an empty curve becomes an empty "keys" array,
    // which Read turns back into an empty curve.
    J keys = J::array();
    for (const Keyframe& k : curve.Keys()) {
        J key = J::object();
        key["time"] = k.time;
        key["value"] = k.value;
        key["inTangent"] = k.inTangent;
        key["outTangent"] = k.outTangent;
        keys.push_back(std::move(key));
    }
    J doc = J::object();
    doc["keys"] = std::move(keys);
    return doc;
}

} // namespace

KeyframeCurve::KeyframeCurve(std::vector<Keyframe> keys)
{
    // Leaves keys_ null for an empty list, so a non-null keys_ holds at least one key and Evaluate
    // may call front and back.
    if (keys.empty()) return;
    SortByTime(keys);
    keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

KeyframeCurve KeyframeCurve::Linear(float from, float to)
{
    // The interval is 1, so the difference is also the slope, and using it at both ends makes the
    // cubic a straight line: from 2 to 6 the slope is 4 and the value at 0.5 is 4.
    float slope = to - from;
    return KeyframeCurve({Keyframe{0.0f, from, slope, slope}, Keyframe{1.0f, to, slope, slope}});
}

KeyframeCurve KeyframeCurve::Constant(float value) { return KeyframeCurve({Keyframe{0.0f, value, 0.0f, 0.0f}}); }

const std::vector<Keyframe>& KeyframeCurve::Keys() const { return keys_ ? *keys_ : NoKeys(); }

KeyframeCurve KeyframeCurve::WithKey(const Keyframe& key) const
{
    std::vector<Keyframe> keys = Keys();
    keys.push_back(key);
    return KeyframeCurve(std::move(keys));
}

float KeyframeCurve::StartTime() const { return IsEmpty() ? 0.0f : Keys().front().time; }
float KeyframeCurve::EndTime() const { return IsEmpty() ? 0.0f : Keys().back().time; }

float KeyframeCurve::Evaluate(float time) const
{
    if (!keys_) return 0.0f;
    const std::vector<Keyframe>& keys = *keys_;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // First key strictly after the time; the segment is [upper - 1, upper].
    auto upper = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(upper - 1);
    const Keyframe& k1 = *upper;
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;

    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    // Multiplying by dt turns slopes per unit of time into slopes over t from 0 to 1. Key (0, 0)
    // with outTangent 4 and key (2, 8) with inTangent 0 give, at time 1, t = 0.5 and 0.125 * 2 * 4
    // + 0.5 * 8 = 5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

KeyframeCurve KeyframeCurve::FromJson(const Json& json) { return Read(json); }
Json KeyframeCurve::ToJson() const { return Write<Json>(*this); }

void to_json(Json& json, const KeyframeCurve& curve) { json = Write<Json>(curve); }
// Read throws before the assignment, so a failed read leaves the curve as it was.
void from_json(const Json& json, KeyframeCurve& curve) { curve = Read(json); }
void to_json(nlohmann::json& json, const KeyframeCurve& curve) { json = Write<nlohmann::json>(curve); }
void from_json(const nlohmann::json& json, KeyframeCurve& curve) { curve = Read(json); }

} // namespace Engine
