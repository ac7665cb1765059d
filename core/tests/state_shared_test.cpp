/*
 * Tests Shared's copy-on-write rules. A copy points at the same value until either side calls
 * edit(), which first gives that side its own copy. A sole owner edits in place. A default or
 * reset Shared shares one value with a fresh default. Equality compares the held values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/shared.hpp"

namespace velk_core::state {
namespace {

using Names = std::vector<std::string>;

TEST(SharedPart, ACopySharesTheValueUntilOneSideEditsIt) {
    Shared<Names> original(Names{"Ann"});
    const Shared<Names> copy = original;
    EXPECT_TRUE(copy.shares_value_with(original));

    original.edit().push_back("Bob");
    EXPECT_EQ(*copy, Names{"Ann"});
    EXPECT_EQ(*original, (Names{"Ann", "Bob"}));
    EXPECT_FALSE(copy.shares_value_with(original));
}

TEST(SharedPart, TheOnlyOwnerEditsInPlace) {
    Shared<Names> part(Names{"Ann"});
    const Names* before = &*part;
    part.edit().push_back("Bob");
    EXPECT_EQ(&*part, before);

    {
        const Shared<Names> dropped = part;
        EXPECT_NE(&part.edit(), before);  // shared: copied first
    }
    // Once dropped goes out of scope, part is the sole owner of the copy made at the edit above,
    // so the next edit keeps this address.
    const Names* copied = &*part;
    part.edit().push_back("Cy");  // the copy is its own again
    EXPECT_EQ(&*part, copied);
}

TEST(SharedPart, TheDefaultValueIsHeldByNothing) {
    Shared<Names> part;
    EXPECT_TRUE(part->empty());
    EXPECT_TRUE(part.shares_value_with(Shared<Names>()));
    part.edit().push_back("Ann");
    part.reset();
    EXPECT_TRUE(part.shares_value_with(Shared<Names>()));
}

TEST(SharedPart, ComparesByValue) {
    EXPECT_EQ(Shared<Names>(Names{"Ann"}), Shared<Names>(Names{"Ann"}));
    EXPECT_EQ(Shared<Names>(), Shared<Names>(Names{}));
    EXPECT_NE(Shared<Names>(Names{"Ann"}), Shared<Names>(Names{"Bob"}));
}

}  // namespace
}  // namespace velk_core::state
