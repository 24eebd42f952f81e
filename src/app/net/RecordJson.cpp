/*
 * Holds the non-template half of the JSON codec. The writer appends to one string, while readers
 * are plain pointers into a tree that parse owns.
 */
#include "app/net/RecordJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

using Json = nlohmann::json;

const Json& jsonOf(const void* node) {
    return *static_cast<const Json*>(node);
}

}  // namespace

std::string_view takeFieldName(std::string_view& names) {
    // From "produce, workers" the first call takes "produce" and leaves " workers". The next finds
    // no comma, takes the trimmed rest and leaves nothing.
    const std::size_t comma = std::min(names.find(','), names.size());
    const std::string_view name = trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
    return name;
}

void JsonWriter::write(double value) {
    // JSON has no infinity or NaN. The null written instead is not a number, so reading it leaves
    // the field's default.
    text_ += std::isfinite(value) ? fmt::format("{}", value) : "null";
}

void JsonWriter::write(const std::string& text) {
    // Texts come from sockets too; what is not UTF-8 could not be read back.
    text_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonWriter::close(char bracket) {
    // Members and elements each leave a comma behind, so "[1,2," becomes "[1,2]". An empty list
    // ends in its opening bracket and loses nothing.
    if (text_.back() == ',') text_.pop_back();
    text_ += bracket;
}

bool JsonReader::parse(std::string_view text, const std::function<void(JsonReader)>& use) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return false;
    // The tree dies when parse returns, so a reader kept beyond this call would dangle.
    use(JsonReader(&root));
    return true;
}

void JsonReader::read(double& value) const {
    if (jsonOf(node_).is_number()) value = jsonOf(node_).get<double>();
}

void JsonReader::read(float& value) const {
    if (jsonOf(node_).is_number()) value = jsonOf(node_).get<float>();
}

void JsonReader::read(std::string& text) const {
    if (jsonOf(node_).is_string()) text = jsonOf(node_).get<std::string>();
}

bool JsonReader::isNull() const {
    return jsonOf(node_).is_null();
}

bool JsonReader::isNumber() const {
    return jsonOf(node_).is_number();
}

bool JsonReader::isText() const {
    return jsonOf(node_).is_string();
}

std::optional<std::int64_t> JsonReader::integer() const {
    const Json& json = jsonOf(node_);
    // Booleans count as 1 and 0, which lets bool fields share the integer path. A number such as
    // 2.0 is parsed as floating point and gives nothing.
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    return std::nullopt;
}

std::optional<JsonReader> JsonReader::member(std::string_view name) const {
    const Json& json = jsonOf(node_);
    // On a value that is not an object, find returns end(), so the member is simply absent.
    const auto found = json.find(name);
    if (found == json.end()) return std::nullopt;
    return JsonReader(&*found);
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    if (!jsonOf(node_).is_object()) return members;
    for (const auto& item : jsonOf(node_).items()) {
        members.emplace_back(item.key(), JsonReader(&item.value()));
    }
    return members;
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> elements;
    if (!jsonOf(node_).is_array()) return elements;
    for (const Json& element : jsonOf(node_)) {
        // Points into the parsed tree, not at a copy, so the reader stays valid after the loop.
        elements.push_back(JsonReader(&element));
    }
    return elements;
}

}  // namespace ms
