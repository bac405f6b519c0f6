/*
 * Pins a cache that hands out one shared object per key without keeping it alive, and the weak key
 * that goes with it. A factory given to the cache makes the missing objects. The tests let go of
 * their pointers at chosen points, since the lifetime of the objects decides what the cache still
 * returns.
 */
#include "framework/caching/ObjectCache.h"

#include "support/core/ExpectThrows.h"

namespace Quillmark {
namespace {

TEST(ObjectCache, HandsOutOneObjectPerKeyWhileItLives) {
    using Key = ObjectCacheKey<QString, int>;
    ObjectCache<Key, int, int> cache([](const Key&, int value) { return std::make_shared<int>(value); });
    // Without the extra argument the factory cannot run, so a missing object is an error.
    EXPECT_THROWS(cache.GetObject({"a", 1}), ArgumentException, "Object not found in cache");

    auto first = cache.GetObject({"a", 1}, 10);
    EXPECT_EQ(cache.GetObject({"a", 1}, 20), first);
    EXPECT_EQ(cache.GetObject({"a", 1}), first);
    EXPECT_EQ(*cache.GetObject({"a", 2}, 30), 30);
    // The object for ("a", 2) died at the end of the statement above, so one live entry remains.
    EXPECT_EQ(cache.Entries().size(), 1);

    first.reset();
    const auto second = cache.GetObject({"a", 1}, 40);
    EXPECT_EQ(*second, 40);
    cache.ForgetObject({"a", 1});
    // After ForgetObject a new object is made, although the old one is still alive in second.
    EXPECT_NE(cache.GetObject({"a", 1}, 50), second);
    cache.ForgetObject({"b", 1});
}

TEST(ObjectCache, LetsGoOfDeadEntriesAndIgnoresANullKey) {
    using Key = std::shared_ptr<int>;
    ObjectCache<Key, int> cache([](const Key& key) { return std::make_shared<int>(*key); });
    EXPECT_FALSE(cache.GetObject(nullptr));
    EXPECT_THROWS(cache.ForgetObject(nullptr), ArgumentException, "A null key has no object in the cache.");

    std::vector<std::weak_ptr<int>> keys;
    for (int i = 0; i < 1000; ++i) {
        const auto key = std::make_shared<int>(i);
        keys.push_back(key);
        cache.GetObject(key);
    }

    // The cache holds its keys strongly, so a key expires only once its dead entry is removed. The
    // bound lets up to 49 entries linger, so removal may happen in batches.
    EXPECT_GT(std::ranges::count_if(keys, [](const auto& key) { return key.expired(); }), 950);
}

TEST(ObjectCache, AFactoryMayAskForOtherKeysButNotForItsOwn) {
    std::shared_ptr<int> inner;
    ObjectCache<int, int> cache([&, asked = false](int key) mutable {
        if (key == 1)
            return std::make_shared<int>(*cache.GetObject(0) + 1);
        // The first request for 2 asks for 2 again from inside the factory. By then the flag is
        // set, so the inner request makes the object, and the outer one is refused because it
        // would be a second object for the same key.
        if (key == 2 && !std::exchange(asked, true))
            inner = cache.GetObject(2);
        return std::make_shared<int>(key);
    });

    EXPECT_EQ(*cache.GetObject(1), 1);
    EXPECT_THROWS(cache.GetObject(2), InvalidOperationException, "itself");
    EXPECT_EQ(cache.GetObject(2), inner);
}

TEST(WeakObjectCacheKey, MatchesByIdentityAndNeverAfterAnObjectIsGone) {
    using Key = WeakObjectCacheKey<int, QString>;
    int storage = 1;
    // The deleter does nothing, so owners made one after the other share an address but not a
    // reference count.
    const auto atSameAddress = [&] { return std::shared_ptr<int>(&storage, [](int*) {}); };
    auto model = atSameAddress();
    const Key key(model, nullptr);
    EXPECT_TRUE(key == Key(model, nullptr));
    EXPECT_FALSE(key == Key(std::make_shared<int>(1), nullptr));
    EXPECT_EQ(std::get<0>(key.Params()), model);
    EXPECT_EQ(key.Param<0>(), model);

    // The first owner is gone and a new one has the same address; a key that compared addresses
    // would match wrongly.
    model = atSameAddress();

    EXPECT_FALSE(key == Key(model, nullptr));
    EXPECT_THROWS(key.Params(), InvalidOperationException, "Value already garbage collected");
    EXPECT_THROWS(key.Param<0>(), InvalidOperationException, "Value already garbage collected");
    EXPECT_EQ(key.Param<1>(), nullptr);
}

} // namespace
} // namespace Quillmark
