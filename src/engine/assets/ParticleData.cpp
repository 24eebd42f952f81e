/*
 * Reads a particle set from an XML property list. `load` maps the keys of the first dictionary to
 * their value nodes, then picks out each setting, with a fallback for what is absent and limits on
 * the particle count and emission rate. A missing file, no texture key or a lifespan not above 0
 * makes it throw.
 */
#include "engine/assets/ParticleData.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr double kMostParticles = 2000;

/// The values of a property list's dictionary, by key.
class Properties {
public:
    explicit Properties(const pugi::xml_node& dict) {
        // A key's value is the node right after it; of repeated keys the last wins. The nodes
        // point into the document, which must outlive this object.
        for (const auto key : dict.children("key")) values_[key.text().get()] = key.next_sibling();
    }

    bool has(const std::string& key) const { return values_.contains(key); }
    std::string text(const std::string& key) const { return value(key).text().get(); }
    double number(const std::string& key, double fallback = 0) const { return value(key).text().as_double(fallback); }
    // A property list writes a boolean as an empty element, so its name counts and not its text.
    bool flag(const std::string& key) const { return value(key).name() == std::string_view("true"); }

    ParticleData::Spread spread(const std::string& key, double fallback = 0) const {
        return {number(key, fallback), std::abs(number(key + "Variance"))};
    }

    Color color(const std::string& key, Color fallback) const {
        std::string digits = text(key);
        if (!digits.starts_with('#')) return fallback;
        // Fills "#ff8000" up to "#ff8000ff", which is opaque, and cuts longer text to 9
        // characters.
        digits.resize(std::size("#rrggbbaa") - 1, 'f');
        std::uint32_t rgba = 0;
        std::from_chars(digits.data() + 1, digits.data() + digits.size(), rgba, 16);
        return Color::hex(rgba >> 8).withAlpha(rgba & 0xFF);
    }

private:
    // An absent key gives pugixml's null node, whose text is empty, so the readers fall back
    // without a check.
    pugi::xml_node value(const std::string& key) const { return has(key) ? values_.at(key) : pugi::xml_node(); }

    std::map<std::string, pugi::xml_node> values_;
};

}  // namespace

ParticleData ParticleData::load(const Files& files, Assets& assets, const std::string& path) {
    const auto bytes = files.read(path);
    if (!bytes) throw Error("missing particle set: {}", path);
    pugi::xml_document document;
    document.load_buffer(bytes->data(), bytes->size());
    const Properties list(document.select_node("//dict").node());

    ParticleData data;
    data.lifespan = list.spread("lifespan", 1);
    // Must come before the emission rate, which divides by the mean; the negated test also rejects
    // NaN. A file without a dictionary ends here too, having no texture key.
    if (!list.has("texture") || !(data.lifespan.mean > 0)) throw Error("damaged particle set: {}", path);
    // A texture that cannot be found is reported by `picture`, and the set still loads.
    data.texture = assets.picture(list.text("texture"));
    // Clamped before the cast, so a huge number cannot overflow the int.
    data.maxParticles = static_cast<int>(std::clamp(list.number("maxParticles", 50), 1.0, kMostParticles));
    // By default as many particles start per second as end: 50 that live 2 seconds give 25.
    data.emissionRate = std::clamp(list.number("emissionRate", data.maxParticles / data.lifespan.mean), 0.01, 1e4);
    data.duration = list.number("duration", -1);
    data.fadeIn = list.number("fadeIn");
    data.angle = list.spread("angle", 90);
    data.speed = list.spread("speed");
    data.offsetX = list.spread("offsetX");
    data.offsetY = list.spread("offsetY");
    data.startSize = list.spread("startSize", 16);
    if (list.has("endSize")) data.endSize = list.spread("endSize");
    data.rotation = list.spread("rotation");
    data.spin = list.spread("spin");
    data.gravity = {list.number("gravityX"), list.number("gravityY")};
    data.startColor = list.color("startColor", Color::white());
    data.endColor = list.color("endColor", data.startColor);
    data.additive = list.flag("additive");
    data.free = list.flag("free");
    data.prewarm = list.flag("prewarm");
    return data;
}

}  // namespace ms
