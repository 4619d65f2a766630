#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// The run's objects by a text key (their name, or their tag), each list in creation order, so
// that a lookup by name or tag costs what it returns.
class ObjectDirectory {
public:
    void Add(const std::string& key, GameObject& o);
    void Remove(const std::string& key, const GameObject& o);
    // The objects under `key`, destroyed ones included; empty when none.
    const std::vector<GameObject*>& Find(std::string_view key) const;

private:
    static bool CreatedBefore(const GameObject* a, const GameObject* b);
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> lists_;
};

}  // namespace engine
