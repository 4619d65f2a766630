#include "platform/json/Json.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Ordered = nlohmann::ordered_json;

// Builds a JsonValue straight from the parser's events. The parser keeps its own stack and does
// not recurse; refusing a container past MaxDepth ends the parse there.
class ValueBuilder : public nlohmann::json_sax<Ordered> {
public:
    JsonValue& Result() { return root_; }

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool value) override { return Put(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return Put(JsonValue(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(JsonValue(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(JsonValue(value)); }
    bool string(string_t& value) override { return Put(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonValue(JsonValue::Dictionary())); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonValue::List())); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Stores a value where the parser is: the root, the open list, or the open dictionary's key.
    JsonValue* Store(JsonValue value) {
        if (open_.empty()) return &(root_ = std::move(value));
        JsonValue& parent = *open_.back();
        return parent.IsList() ? &parent.Add(std::move(value)) : &parent.Set(key_, std::move(value));
    }
    bool Put(JsonValue value) {
        Store(std::move(value));
        return true;
    }
    // The open containers are never moved: only the innermost one grows.
    bool Open(JsonValue container) {
        if (open_.size() >= static_cast<std::size_t>(Json::MaxDepth)) return false;
        open_.push_back(Store(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    JsonValue root_;
    std::vector<JsonValue*> open_;
    std::string key_;
};

Ordered ToOrdered(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return nullptr;
        case JsonKind::Bool:
            return value.AsBool();
        case JsonKind::Integer:
            return value.AsInteger();
        case JsonKind::Real:
            return value.AsReal();
        case JsonKind::String:
            return value.AsString();
        case JsonKind::List: {
            Ordered list = Ordered::array();
            for (const auto& item : value.Items()) list.push_back(ToOrdered(item));
            return list;
        }
        case JsonKind::Dictionary: {
            Ordered dictionary = Ordered::object();
            for (const auto& [key, item] : value.Entries()) dictionary.emplace(key, ToOrdered(item));
            return dictionary;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<JsonValue> Json::Deserialize(std::string_view text) {
    ValueBuilder builder;
    if (!Ordered::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.Result());
}

std::string Json::Serialize(const JsonValue& value) {
    // Invalid UTF-8 in a string is written as U+FFFD instead of throwing.
    return ToOrdered(value).dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

}  // namespace engine
