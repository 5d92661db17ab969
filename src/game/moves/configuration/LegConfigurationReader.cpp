#include "game/moves/configuration/LegConfigurationReader.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <cmath>

namespace Game::Moves::Configuration {

namespace {

// Checked access to one JSON document. Each method either delivers a valid value or throws through
// Fail, so FromJson can assign results without testing them.
class Reader {
public:
    Reader(const Engine::Json& json, const std::string& source) : json_(json), source_(source) {}

    // Marked noreturn because callers rely on it: Curve has no return after its catch block, and
    // Member uses the iterator right after the missing-member check.
    [[noreturn]] void Fail(const std::string& member, const std::string& what) const
    {
        throw Engine::DataError(source_ + ": " + member + " " + what);
    }

    // The path is empty for the root object. A missing translationXz in walk is reported as
    // "walk.translationXz is missing". The returned reference points into the document, so it
    // lasts only as long as that does.
    const Engine::Json& Member(const Engine::Json& object, const std::string& path, const std::string& name) const
    {
        if (!object.is_object()) Fail(path, "must be an object");
        auto it = object.find(name);
        if (it == object.end()) Fail(path.empty() ? name : path + "." + name, "is missing");
        return *it;
    }

    float Duration(const std::string& name) const
    {
        const Engine::Json& value = Member(json_, "", name);
        // The type is tested first because get would throw the JSON library's own error on a
        // string, without the source and member name.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0)
            Fail(name, "must be a number greater than 0");
        return value.get<float>();
    }

    // Accepts zero and negative numbers; a caller that needs a limit checks it afterwards.
    float Number(const std::string& name) const
    {
        const Engine::Json& value = Member(json_, "", name);
        if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(name, "must be a number");
        return value.get<float>();
    }

    int Count(const std::string& name) const
    {
        const Engine::Json& value = Member(json_, "", name);
        // The range is tested as long long before narrowing to int, since 4294967297 would
        // otherwise wrap to 1 in 32 bits. A value written as 2.0 is refused, as the library stores
        // it as floating point.
        if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 1000)
            Fail(name, "must be a whole number from 1 to 1000");
        return value.get<int>();
    }

    Engine::KeyframeCurve Curve(const Engine::Json& object, const std::string& path, const std::string& name) const
    {
        const Engine::Json& value = Member(object, path, name);
        try {
            return Engine::KeyframeCurve::FromJson(value);
        } catch (const Engine::DataError& e) {
            // Wraps the curve's own message, so the error tells both which member is wrong and
            // why.
            Fail(path.empty() ? name : path + "." + name, std::string("is not a curve: ") + e.what());
        }
    }

    // The type in the data is optional and only a cross-check: if absent it passes, if present it
    // must agree with the preset type. It may be given as a name or as the enum's number.
    void CheckType(const Engine::Json& object, const std::string& path, const char* typeMember,
                   Core::LegType expected) const
    {
        auto it = object.find(typeMember);
        if (it == object.end()) return;
        Core::LegType given{};
        // For a number, the comma expression assigns given only after the range tests have passed,
        // then yields true. With a negative number the chain stops early and known stays false.
        bool known = it->is_string() ? Core::LegTypeForName(it->get<std::string>(), given)
                                     : (it->is_number_integer() && it->get<long long>() >= 0 &&
                                        it->get<long long>() < Core::LEG_TYPE_COUNT &&
                                        ((given = static_cast<Core::LegType>(it->get<int>())), true));
        if (!known || given != expected)
            Fail(path + "." + typeMember, "must be " + std::string(Core::LegTypeName(expected)));
    }

    // Reads cfg.type as the expectation and does not change it, so the record must arrive with its
    // type already set. Both curves must be present.
    void Translation(const std::string& name, TranslationLegConfiguration& cfg) const
    {
        const Engine::Json& object = Member(json_, "", name);
        if (!object.is_object()) Fail(name, "must be an object");
        CheckType(object, name, "type", cfg.type);
        cfg.translationXz = Curve(object, name, "translationXz");
        cfg.translationY = Curve(object, name, "translationY");
    }

    // Works like Translation, but with the three curves of a crawl.
    void Crawl(const std::string& name, CrawlLegConfiguration& cfg) const
    {
        const Engine::Json& object = Member(json_, "", name);
        if (!object.is_object()) Fail(name, "must be an object");
        CheckType(object, name, "type", cfg.type);
        cfg.translationXz = Curve(object, name, "translationXz");
        cfg.scaleY = Curve(object, name, "scaleY");
        cfg.wallTranslationY = Curve(object, name, "wallTranslationY");
    }

    void Hatch(const std::string& name, HatchLegConfiguration& cfg) const
    {
        const Engine::Json& object = Member(json_, "", name);
        if (!object.is_object()) Fail(name, "must be an object");
        // Here the member is called legType, not type.
        CheckType(object, name, "legType", cfg.legType);
        cfg.characterScale = Curve(object, name, "characterScale");
        // Duration looks only at the root object, so the nested value gets the same test here.
        const Engine::Json& duration = Member(object, name, "duration");
        if (!duration.is_number() || !std::isfinite(duration.get<double>()) || duration.get<double>() <= 0.0)
            Fail(name + ".duration", "must be a number greater than 0");
        cfg.duration = duration.get<float>();
    }

    const Engine::Json& Root() const { return json_; }

private:
    // References, not copies: the document and the source name must outlive the Reader, which
    // holds in FromJson because both are its parameters.
    const Engine::Json& json_;
    const std::string& source_;
};

} // namespace

Assets::LegConfiguration LegConfigurationReader::FromJson(const Engine::Json& json, const std::string& sourceName)
{
    Reader r(json, sourceName);
    // Checked before any member is read, since Member would report a root that is not an object
    // with an empty name.
    if (!json.is_object()) r.Fail("the configuration", "must be an object");
    // Starts with the preset leg types, which the calls below compare with the data.
    Assets::LegConfiguration lc;
    lc.characterRotationDuration = r.Duration("characterRotationDuration");
    lc.goalReachedAnimationDuration = r.Duration("goalReachedAnimationDuration");
    lc.goalReachedTileRotationCurve = r.Curve(json, "", "goalReachedTileRotationCurve");
    lc.goalReachedCharacterScaleCurve = r.Curve(json, "", "goalReachedCharacterScaleCurve");
    lc.fallScaleCurve = r.Curve(json, "", "fallScaleCurve");
    lc.standardFallDuration = r.Duration("standardFallDuration");
    lc.retreatDelayStopDurationMultiplier = r.Number("retreatDelayStopDurationMultiplier");
    // Zero is allowed here, unlike for the durations.
    if (lc.retreatDelayStopDurationMultiplier < 0.0f)
        r.Fail("retreatDelayStopDurationMultiplier", "must not be negative");
    lc.retreatTravelDistance = r.Count("retreatTravelDistance");
    lc.retreatWalkDuration = r.Duration("retreatWalkDuration");
    lc.retreatStopDuration = r.Duration("retreatStopDuration");
    // The text is the JSON key and the second argument the record to fill. Swapping two records is
    // noticed only where the data states a type.
    r.Translation("walk", lc.walk);
    r.Translation("stop", lc.stop);
    r.Translation("groundToFall", lc.groundToFall);
    r.Translation("takeOff", lc.takeOff);
    r.Translation("fly", lc.fly);
    r.Translation("land", lc.land);
    r.Translation("flyToFall", lc.flyToFall);
    r.Translation("flyToBounce", lc.flyToBounce);
    r.Translation("bounceToGround", lc.bounceToGround);
    r.Translation("bounceToBounce", lc.bounceToBounce);
    r.Translation("bounceToFall", lc.bounceToFall);
    r.Translation("jump", lc.jump);
    r.Translation("jumpToBounce", lc.jumpToBounce);
    r.Translation("jumpToFall", lc.jumpToFall);
    r.Translation("pushed", lc.pushed);
    r.Crawl("crawl", lc.crawl);
    r.Crawl("crawlToStop", lc.crawlToStop);
    r.Hatch("hatch", lc.hatch);
    return lc;
}

// The source name goes to both steps, so parse errors and content errors can name the same origin.
Assets::LegConfiguration LegConfigurationReader::FromText(const std::string& text, const std::string& sourceName)
{
    return FromJson(Engine::JsonText::Parse(text, sourceName), sourceName);
}

// Every call reads the resource again and builds a separate instance. The result is const because
// its holders share it, and it must be kept as long as animations made from its records are in
// use.
std::shared_ptr<const Assets::LegConfiguration> LegConfigurationReader::Load()
{
    return std::make_shared<const Assets::LegConfiguration>(
        FromText(Engine::Resources::LoadTextOrFail(RESOURCE), RESOURCE));
}

} // namespace Game::Moves::Configuration
