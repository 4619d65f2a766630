#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ComponentTypes.h"

namespace engine {

// The run's components, one list per exact class, so that a lookup by type visits only the
// components of the classes that are that type. Every list is in scan order: objects in
// creation order, and within an object its components in attach order.
class ComponentsByType {
public:
    // `order` is the component's attach order.
    void Add(Component& c, std::uint64_t order);
    void Remove(Component& c, std::uint64_t order);

    // Calls `visit(Component&)` on every component that is a T, destroyed ones included, in scan
    // order, until it returns true.
    template <class T, class Fn>
    void ForEach(Fn&& visit) {
        const std::vector<std::uint32_t>& types = TypesThatAre<T>();
        if (types.size() == 1) {
            for (const Entry& e : lists_[types.front()])
                if (visit(*e.component)) return;
            return;
        }
        // Several classes: merge their lists by scan order.
        std::vector<std::size_t> next(types.size(), 0);
        while (true) {
            const Entry* first = nullptr;
            std::size_t from = 0;
            for (std::size_t k = 0; k < types.size(); ++k) {
                const auto& list = lists_[types[k]];
                if (next[k] < list.size() && (!first || ScansBefore(list[next[k]], *first))) {
                    first = &list[next[k]];
                    from = k;
                }
            }
            if (!first) return;
            ++next[from];
            if (visit(*first->component)) return;
        }
    }

private:
    struct Entry {
        Component* component;
        std::uint64_t ownerOrder;  // the owner's creation order
        std::uint64_t order;
    };
    struct Query {
        std::size_t examined = 0;  // of used_
        std::vector<std::uint32_t> matching;
        std::vector<std::uint32_t> unasked;  // no live component to ask yet
    };

    // The classes used in this run that are T. A class is asked once it has a live component.
    template <class T>
    const std::vector<std::uint32_t>& TypesThatAre() {
        Query& q = QueryOf(ComponentTypes::IdOf<T>());
        for (; q.examined < used_.size(); ++q.examined) q.unasked.push_back(used_[q.examined]);
        std::erase_if(q.unasked, [&](std::uint32_t type) {
            const Component* sample = LiveMember(type);
            if (!sample) return false;
            if (ComponentTypes::IsA<T>(*sample)) q.matching.push_back(type);
            return true;
        });
        return q.matching;
    }

    static bool ScansBefore(const Entry& a, const Entry& b) {
        return a.ownerOrder != b.ownerOrder ? a.ownerOrder < b.ownerOrder : a.order < b.order;
    }
    static Entry EntryOf(Component& c, std::uint64_t order);
    Query& QueryOf(std::uint32_t type);
    const Component* LiveMember(std::uint32_t type) const;

    std::vector<std::vector<Entry>> lists_;  // by exact type id
    std::vector<std::uint32_t> used_;        // type ids with a list, in order of first use
    std::vector<Query> queries_;             // by the asked type's id
};

}  // namespace engine
