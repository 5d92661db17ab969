/*
 * Checks and converts the members of one JSON object, and separately holds a whole JSON tree to a
 * list of allowed names. A typed read goes through Member, which records the name in asked_ and
 * finds the value; its kind and range are tested before it is converted, and a fault leaves
 * through Fail as a DataError carrying the source and the member's path. RefuseUnknown compares
 * the object's keys with asked_, so it belongs after the last read. RefuseUnlistedMembers needs no
 * reader and recurses over the tree with CheckListed.
 */
#include "engine/ConfigReader.h"

#include "engine/Error.h"

#include <cmath>

namespace Engine {

// Only a reference to the JSON is kept, so the object must outlive this reader and the readers
// that Object makes from it.
ConfigReader::ConfigReader(const Json& object, std::string source, std::string path)
    : object_(object), source_(std::move(source)), path_(std::move(path))
{
    if (!object_.is_object())
        throw DataError(source_ + ": " + (path_.empty() ? std::string("the file") : "member \"" + path_ + "\"") +
                        " is not a JSON object");
}

Json ConfigReader::ParseObject(const std::string& text, const std::string& source)
{
    Json json = JsonText::Parse(text, source);
    if (!json.is_object()) throw DataError(source + ": the file is not a JSON object");
    return json;
}

std::string ConfigReader::Where(const std::string& name) const
{
    return source_ + ": member \"" + (path_.empty() ? name : path_ + "." + name) + "\"";
}

void ConfigReader::Fail(const std::string& name, const std::string& what) const { throw DataError(Where(name) + " " + what); }

// Looks at this object's own keys only. A reader made by Object starts with an empty asked_, so a
// nested object needs its own call. An optional member is not refused, since Has records the name
// too.
void ConfigReader::RefuseUnknown() const
{
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!asked_.count(it.key())) Fail(it.key(), "is unknown");
}

const Json& ConfigReader::Member(const std::string& name) const
{
    asked_.insert(name);
    auto it = object_.find(name);
    // Fail throws, so the end iterator is never dereferenced below.
    if (it == object_.end()) Fail(name, "is missing");
    return *it;
}

ConfigReader ConfigReader::Object(const std::string& name) const
{
    // The path grows with a dot below the root: "uCount" asked of the reader at "backgroundAtlas"
    // is reported as "backgroundAtlas.uCount".
    return ConfigReader(Member(name), source_, path_.empty() ? name : path_ + "." + name);
}

float ConfigReader::NumberIn(const Json& value, const std::string& name, float low, float high) const
{
    if (!value.is_number()) Fail(name, "is not a number");
    // Compared as a double first: converting an out-of-range double to float is undefined.
    const double d = value.get<double>();
    // Both bounds are inclusive and are themselves floats, so a value that passes is within
    // float's range and the cast below is defined.
    if (!std::isfinite(d) || d < double(low) || d > double(high))
        Fail(name, "is " + value.dump() + ", outside " + Json(low).dump() + ".." + Json(high).dump());
    return static_cast<float>(d);
}

float ConfigReader::Float(const std::string& name, float low, float high) const
{
    return NumberIn(Member(name), name, low, high);
}

float ConfigReader::FloatOr(const std::string& name, float fallback, float low, float high) const
{
    return Has(name) ? Float(name, low, high) : fallback;
}

float ConfigReader::Positive(const std::string& name, float high) const
{
    const float value = Float(name, 0.0f, high);
    // The range check in Float lets 0 itself through, so it is refused here.
    if (!(value > 0.0f)) Fail(name, "must be greater than 0");
    return value;
}

int ConfigReader::Int(const std::string& name, int low, int high) const
{
    const Json& value = Member(name);
    // Whole numbers written as 4 or 4.0 both count; 4.5 does not.
    if (!value.is_number()) Fail(name, "is not a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) Fail(name, "is not a whole number");
    // The range is tested while the value is still a double: 3000000000 is a whole number but
    // would not fit a 32-bit int, and casting it first would be undefined.
    if (d < low || d > high) Fail(name, "is " + value.dump() + ", outside " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int>(d);
}

int ConfigReader::IntOr(const std::string& name, int fallback, int low, int high) const
{
    return Has(name) ? Int(name, low, high) : fallback;
}

bool ConfigReader::Bool(const std::string& name) const
{
    const Json& value = Member(name);
    if (!value.is_boolean()) Fail(name, "is not true or false");
    return value.get<bool>();
}

std::string ConfigReader::String(const std::string& name) const
{
    const Json& value = Member(name);
    if (!value.is_string()) Fail(name, "is not a string");
    return value.get<std::string>();
}

std::vector<float> ConfigReader::Floats(const std::string& name, std::size_t count, float low, float high) const
{
    const Json& value = Member(name);
    if (!value.is_array() || value.size() != count) Fail(name, "must be an array of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    // The index goes into the name, so a bad second element of "offset" is reported as
    // "offset[1]".
    for (std::size_t i = 0; i < count; ++i) numbers.push_back(NumberIn(value[i], name + "[" + std::to_string(i) + "]", low, high));
    return numbers;
}

glm::vec4 ConfigReader::Color(const std::string& name) const
{
    const Json& value = Member(name);
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        Fail(name, "must be a colour [r, g, b] or [r, g, b, a]");
    // Starting from all ones leaves alpha at 1 when the array has three elements.
    glm::vec4 color(1.0f);
    for (std::size_t i = 0; i < value.size(); ++i)
        color[int(i)] = NumberIn(value[i], name + "[" + std::to_string(i) + "]", 0.0f, 1.0f);
    return color;
}

namespace {

// Carries two paths for the same place: `shown` has real indices and names for the message, `key`
// is the form used in the list. The third theme's wall is "themes[2].wall" in one and
// "themes[].wall" in the other. Scalars end the recursion.
void CheckListed(const Json& value, const std::string& shown, const std::string& key, const std::string& source,
                 const MemberList& list)
{
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckListed(value[i], shown + "[" + std::to_string(i) + "]", key + "[]", source, list);
        return;
    }
    if (!value.is_object()) return;
    const auto own = list.objects.find(key);
    const bool anyKey = own != list.objects.end() && own->second.count("*");
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& name = it.key();
        const std::string where = shown.empty() ? name : shown + "." + name;
        // The key is passed on unchanged, so the entry's members are checked against the element's
        // own names, while the message still shows ".wide". A "wide" that is not an object falls
        // through to the ordinary check.
        if (list.wideVariants && name == "wide" && !key.empty() && it.value().is_object()) {
            CheckListed(it.value(), where, key, source, list);
            continue;
        }
        const bool named = own != list.objects.end() && own->second.count(name);
        // The `anywhere` names do not count at the root, whose key is empty; there a name must be
        // listed or covered by "*".
        if (!named && !anyKey && !(!key.empty() && list.anywhere.count(name)))
            throw DataError(source + ": member \"" + where + "\" is unknown");
        // A name listed outright keeps its own path even when the object also takes any key; other
        // keys share the "*" path, so their contents are checked against one common entry.
        const std::string step = named ? name : (anyKey ? "*" : name);
        CheckListed(it.value(), where, key.empty() ? step : key + "." + step, source, list);
    }
}

} // namespace

void RefuseUnlistedMembers(const Json& root, const std::string& source, const MemberList& list)
{
    CheckListed(root, "", "", source, list);
}

} // namespace Engine
