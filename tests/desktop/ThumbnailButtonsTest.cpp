/*
 * Checks that ids 123, 124 and 125 give start, stop and restart, and that neighbours, negatives
 * and 123 + 0x10000, whose low 16 bits are 123, give None.
 */
#include "desktop/ThumbnailButtons.h"

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailButtons, IdsDispatchToTheirServerAction)
{
    const std::pair<int, ThumbnailAction> cases[] = {
        {123, ThumbnailAction::StartServer},
        {124, ThumbnailAction::StopServer},
        {125, ThumbnailAction::RestartServer},
        {122, ThumbnailAction::None},
        {126, ThumbnailAction::None},
        {0, ThumbnailAction::None},
        {-123, ThumbnailAction::None},
        {123 + 0x10000, ThumbnailAction::None},
    };
    for (const auto& [id, action] : cases)
        EXPECT_EQ(ThumbnailButtonAction(id), action) << id;
}

} // namespace
