#pragma once
#include "engine/Json.h"

#include <glm/glm.hpp>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// Reads the members of one object of a configuration file with type and range checks, so that a bad value is a
// DataError naming the file and the member ("config/themes.json: member \"backgroundAtlas.uCount\" ...") rather
// than an exception from the JSON library, a wrapped number or an undefined conversion.
class ConfigReader {
public:
    // The object at `path` ("" for the file's root) of the file `source`; a DataError when it is not an object.
    ConfigReader(const Json& object, std::string source, std::string path = "");

    // Parses a configuration text whose root must be an object.
    static Json ParseObject(const std::string& text, const std::string& source);

    const Json& Raw() const { return object_; }
    bool Has(const std::string& name) const
    {
        asked_.insert(name);
        return object_.contains(name);
    }
    ConfigReader Object(const std::string& name) const;

    // Numbers within [low, high]; the ...Or forms give the fallback when the member is absent.
    float Float(const std::string& name, float low = -std::numeric_limits<float>::max(),
                float high = std::numeric_limits<float>::max()) const;
    float FloatOr(const std::string& name, float fallback, float low = -std::numeric_limits<float>::max(),
                  float high = std::numeric_limits<float>::max()) const;
    // A float strictly greater than zero (durations, rates, sizes).
    float Positive(const std::string& name, float high = std::numeric_limits<float>::max()) const;
    int Int(const std::string& name, int low, int high) const;
    int IntOr(const std::string& name, int fallback, int low, int high) const;
    bool Bool(const std::string& name) const;
    std::string String(const std::string& name) const;
    // An array of exactly `count` numbers, each within [low, high].
    std::vector<float> Floats(const std::string& name, std::size_t count, float low = -std::numeric_limits<float>::max(),
                              float high = std::numeric_limits<float>::max()) const;
    // [r, g, b] or [r, g, b, a], each 0..1 (alpha 1 when left out).
    glm::vec4 Color(const std::string& name) const;

    // After a reader has read everything it knows: a member it never asked for is a misspelling or a leftover,
    // refused as "source: member \"path.name\" is unknown" rather than silently ignored.
    void RefuseUnknown() const;

    // "source: member \"path.name\"", for messages of the caller's own checks.
    std::string Where(const std::string& name) const;
    [[noreturn]] void Fail(const std::string& name, const std::string& what) const;

private:
    const Json& Member(const std::string& name) const;
    float NumberIn(const Json& value, const std::string& name, float low, float high) const;

    const Json& object_;
    std::string source_;
    std::string path_;
    mutable std::set<std::string> asked_;
};

// The members a configuration file may hold, listed once for the file however many readers share it. For each
// object, by its path ("" the root, "coinDisplay" a member's object, "themes[]" every element of an array, "*" a
// key of an object that takes any name), the names it may carry; a name "*" lets the object take any key (a table
// by theme or by effect). An object the list leaves out may carry only the `anywhere` names (a layout's own
// members, which any element may have). With `wideVariants`, an element's "wide" entry is held to the element's
// own list, since its members replace the element's.
struct MemberList {
    std::map<std::string, std::set<std::string>> objects;
    std::set<std::string> anywhere;
    bool wideVariants = false;
};

// Walks the whole file: a member the list does not know where it stands, a misspelling or a real member put in
// the wrong object, is a DataError "source: member \"themes[2].wall.stlye\" is unknown".
void RefuseUnlistedMembers(const Json& root, const std::string& source, const MemberList& list);

} // namespace Engine
