// List helpers: shuffles, random picks and removals, index lists and destroying lists of objects.
#pragma once

#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

class ListUtilityQel {
public:
    // For i = 1 .. n-1: swaps i-1 with a random position of [i-1, n).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 1; i < n; ++i) {
            const int j = Random().Range(i - 1, n);
            std::swap(list[static_cast<size_t>(i - 1)], list[static_cast<size_t>(j)]);
        }
    }
    // Removes random elements until `count` are left (none left for a negative count).
    template <class T>
    static void SubsampleToCount(std::vector<T>& list, int count) {
        while (!list.empty() && static_cast<int>(list.size()) > count) RemoveAtRandomIndex(list);
    }
    template <class T>
    static std::vector<T> SubsampleToCountToNewList(const std::vector<T>& list, int count) {
        std::vector<T> copy = list;
        SubsampleToCount(copy, count);
        return copy;
    }
    // An empty list is a logged failure and stays empty.
    template <class T>
    static void RemoveAtRandomIndex(std::vector<T>& list) {
        if (!Picked(list)) return;
        list.erase(list.begin() + Random().Range(0, static_cast<int>(list.size())));
    }
    // An empty list is a logged failure and gives a default element.
    template <class T>
    static T RemoveAtRandomIndexAndReturn(std::vector<T>& list) {
        if (!Picked(list)) return T{};
        const auto at = list.begin() + Random().Range(0, static_cast<int>(list.size()));
        T element = std::move(*at);
        list.erase(at);
        return element;
    }
    template <class T>
    static T GetAtRandomIndex(const std::vector<T>& list) {
        if (!Picked(list)) return T{};
        return list[static_cast<size_t>(Random().Range(0, static_cast<int>(list.size())))];
    }
    static void FillWithIndices(std::vector<int>& list, int count) {
        list.clear();
        for (int i = 0; i < count; ++i) list.push_back(i);
    }
    // Destruction at the frame's end of every object that still exists; then the list is cleared.
    static void DestroyObjects(std::vector<engine::Ref<engine::GameObject>>& list) {
        for (const auto& object : list) {
            if (object) engine::Destroy(object.Get());
        }
        list.clear();
    }
    static void DestroyObjectsImmediate(std::vector<engine::Ref<engine::GameObject>>& list) {
        for (const auto& object : list) {
            if (object) engine::World::Current().DestroyImmediate(object.Get());
        }
        list.clear();
    }

private:
    static engine::Random& Random() { return engine::World::Current().GetRandom(); }
    template <class T>
    static bool Picked(const std::vector<T>& list) {
        if (!list.empty()) return true;
        engine::Log::Error("ListUtilityQel: cannot pick a random element of an empty list");
        return false;
    }
};
