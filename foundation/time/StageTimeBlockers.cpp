/*
 * Keeps the time blocks of each clock and folds them into limits and block ratios. Queries go
 * through operator[], which picks the clock's static slot and makes its lists on first use, then
 * reduce the forward or the backward list to one number. A block made under an id is held twice,
 * in its clock's list and in sceneDictionary, and the scene functions remove both entries
 * together. Start hooks the scene unload event, OnDestroy unhooks it, and the slots are freed only
 * when the registered instance is destroyed.
 */
#include "foundation/time/StageTimeBlockers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
constexpr float kNoForwardLimit = std::numeric_limits<float>::max();

// The hard- or soft-time bound of a list: the largest of the backward blocks (at least 0), or the
// smallest of the forward blocks (at most the largest float).
template <class Read>
float LargestOf(const std::vector<std::shared_ptr<ITimeBlock>>& blocks, Read read)
{
    // Serves times and ratios alike, so 0 is both the lowest limit and the answer for no
    // resistance. Entries are dereferenced unchecked, so a list must never hold a null block.
    float limit = 0.0f;
    for (const auto& block : blocks)
        limit = std::max(limit, read(*block));
    return limit;
}

template <class Read>
float SmallestOf(const std::vector<std::shared_ptr<ITimeBlock>>& blocks, Read read)
{
    float limit = kNoForwardLimit;
    for (const auto& block : blocks)
        limit = std::min(limit, read(*block));
    return limit;
}

bool EraseBlock(std::vector<std::shared_ptr<ITimeBlock>>& blocks, const ITimeBlock* block)
{
    // Matches by address, not by times, and takes out the first match only: a block added twice
    // has to be removed twice.
    auto found =
        std::find_if(blocks.begin(), blocks.end(), [block](const auto& b) { return b.get() == block; });
    if (found == blocks.end())
        return false;
    blocks.erase(found);
    return true;
}
}  // namespace

// --- BlockData

float StageTimeBlockers::BlockData::GetForwardsBlockRatioAtTime(float time) const
{
    // Testing the hard time first keeps the division sound: whatever passes both tests has soft <
    // hard, so a block without a span jumps from 0 to 1 and never divides by zero. With soft 8 and
    // hard 10, time 9 gives (9 - 8) / (10 - 8) = 0.5.
    if (time >= hardBlockTime)
        return 1.0f;
    if (time < softBlockTime)
        return 0.0f;
    return engine::Mathf::Clamp01((time - softBlockTime) / (hardBlockTime - softBlockTime));
}

float StageTimeBlockers::BlockData::GetBackwardsBlockRatioAtTime(float time) const
{
    // The mirror case, where soft lies above hard and both differences are negative: with hard 10
    // and soft 12, time 11 gives -1 / -2 = 0.5.
    if (time <= hardBlockTime)
        return 1.0f;
    if (time > softBlockTime)
        return 0.0f;
    return engine::Mathf::Clamp01((time - softBlockTime) / (hardBlockTime - softBlockTime));
}

std::string StageTimeBlockers::BlockData::ToString() const
{
    // Halfway in double precision, where the ratio there is exactly one half; in float the midpoint
    // rounds and the text would show 0.49999762 for a block at 10 with a span of 0.2.
    const double hard = hardBlockTime;
    const double soft = softBlockTime;
    const double midpoint = (hard + soft) * 0.5;
    // Stays 1 when the midpoint is not below the hard time, which holds for a backward block (hard
    // 10, soft 12, midpoint 11) and for one without a span.
    double ratio = 1.0;
    if (midpoint < hard)
        ratio = midpoint < soft ? 0.0 : std::clamp((midpoint - soft) / (hard - soft), 0.0, 1.0);
    return engine::Format("Block:{0}({1})[{2}]", hardBlockTime, softBlockTime, static_cast<float>(ratio));
}

// --- TimeBlocks

float StageTimeBlockers::TimeBlocks::GetMinHardLimit() const
{
    // A clock running backwards meets the largest hard time first: from 9, with blocks at 3 and 5,
    // it stops at 5.
    return LargestOf(backwardBlocks, [](const ITimeBlock& b) { return b.GetTimeOfBlock(); });
}

float StageTimeBlockers::TimeBlocks::GetMaxHardLimit() const
{
    // Running forwards, the smallest hard time comes first: blocks at 8 and 12 give 8.
    return SmallestOf(forwardBlocks, [](const ITimeBlock& b) { return b.GetTimeOfBlock(); });
}

float StageTimeBlockers::TimeBlocks::GetMinSoftLimit() const
{
    // The soft time is `from` even for a backward block, where it is the larger of the two
    // numbers.
    return LargestOf(backwardBlocks, [](const ITimeBlock& b) { return b.GetBlockRange().from; });
}

float StageTimeBlockers::TimeBlocks::GetMaxSoftLimit() const
{
    return SmallestOf(forwardBlocks, [](const ITimeBlock& b) { return b.GetBlockRange().from; });
}

float StageTimeBlockers::TimeBlocks::GetForwardsBlockRatioAtTime(float time) const
{
    // Overlapping blocks do not add up; the strongest wins, so ratios of 0.3 and 0.5 give 0.5.
    return LargestOf(forwardBlocks,
                     [time](const ITimeBlock& b) { return b.GetForwardsBlockRatioAtTime(time); });
}

float StageTimeBlockers::TimeBlocks::GetBackwardsBlockRatioAtTime(float time) const
{
    return LargestOf(backwardBlocks,
                     [time](const ITimeBlock& b) { return b.GetBackwardsBlockRatioAtTime(time); });
}

std::shared_ptr<StageTimeBlockers::BlockData> StageTimeBlockers::TimeBlocks::CreateForwardsTimeBlock(
    float timeOfBlock, float softTimeSpan)
{
    // Hard 10 with a span of 2 puts the soft time at 8. A negative span would put it past the hard
    // time, and the ratio would then jump from 0 to 1 with no ramp.
    auto block = std::make_shared<BlockData>(timeOfBlock, timeOfBlock - softTimeSpan);
    // List and caller share one object and nothing is cached, so a time changed through the
    // returned pointer counts from the next query on.
    forwardBlocks.push_back(block);
    return block;
}

std::shared_ptr<StageTimeBlockers::BlockData> StageTimeBlockers::TimeBlocks::CreateBackwardsTimeBlock(
    float timeOfBlock, float softTimeSpan)
{
    auto block = std::make_shared<BlockData>(timeOfBlock, timeOfBlock + softTimeSpan);
    backwardBlocks.push_back(block);
    return block;
}

void StageTimeBlockers::TimeBlocks::AddForwardsBlock(std::shared_ptr<ITimeBlock> block)
{
    // A null block is dropped silently, because the folds over the list dereference every entry.
    if (block)
        forwardBlocks.push_back(std::move(block));
}

void StageTimeBlockers::TimeBlocks::AddBackwardsBlock(std::shared_ptr<ITimeBlock> block)
{
    if (block)
        backwardBlocks.push_back(std::move(block));
}

bool StageTimeBlockers::TimeBlocks::RemoveBlock(const ITimeBlock* block)
{
    if (!block)
        return false;
    // Stops at the first list that held the block, so one present in both lists loses only its
    // backward entry per call.
    return EraseBlock(backwardBlocks, block) || EraseBlock(forwardBlocks, block);
}

void StageTimeBlockers::TimeBlocks::Reset()
{
    forwardBlocks.clear();
    backwardBlocks.clear();
}

// --- StageTimeBlockers

void StageTimeBlockers::Start()
{
    // Only unloads matter: any unload drops the blocks registered under ids, whichever scene it was.
    engine::SceneManager::sceneUnloaded.Add(this, &StageTimeBlockers::OnSceneUnloaded);
}

void StageTimeBlockers::OnDestroy()
{
    // The blocks are shared by every instance, so only the registered registry may drop them: a refused
    // duplicate (a second registry in another loaded scene) must not wipe the level's blocks as it goes.
    const bool registered = instance() == this;
    if (registered)
    {
        // Frees the lists, so a raw pointer obtained from operator[] must not be kept beyond this
        // point. The blocks themselves live on while their owners hold them.
        for (auto& slot : timeBlockers)
            slot.reset();
    }
    SingletonBehaviour<StageTimeBlockers>::OnDestroy();
    // Done for a refused duplicate as well, since the event would otherwise keep a handler on a
    // destroyed component.
    engine::SceneManager::sceneUnloaded.Remove(this, &StageTimeBlockers::OnSceneUnloaded);
    // Relies on the answer taken before the base class's OnDestroy, whatever that call does to
    // instance(). With the slots already reset, what remains is to empty sceneDictionary.
    if (registered)
        ClearAllBlockers();
}

void StageTimeBlockers::OnSceneUnloaded(engine::Scene /*scene*/)
{
    ClearAllBlockers();
}

StageTimeBlockers::TimeBlocks* StageTimeBlockers::operator[](TimeType timeType)
{
    const int index = static_cast<int>(timeType);
    // `CumulativeIncreasing` (6) is the last clock to pass; `NONE` (7) equals the count and is
    // refused.
    if (index < 0 || index >= kBlockedClockCount)
    {
        engine::LogErrorFormat(this, "StageTimeBlockers: the clock {0} cannot hold time blocks", index);
        return nullptr;
    }
    auto& slot = timeBlockers[static_cast<size_t>(index)];
    // Even a plain limit query creates the lists; empty ones answer 0 and the largest float.
    if (!slot)
        slot = std::make_unique<TimeBlocks>();
    return slot.get();
}

float StageTimeBlockers::GetMinHardLimit(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    // The fallbacks in these queries repeat the starting values of LargestOf and SmallestOf, so
    // the two must change together.
    return blocks ? blocks->GetMinHardLimit() : 0.0f;
}

float StageTimeBlockers::GetMaxHardLimit(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetMaxHardLimit() : kNoForwardLimit;
}

FloatRange StageTimeBlockers::GetHardLimits(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetHardLimits() : FloatRange(0.0f, kNoForwardLimit);
}

float StageTimeBlockers::GetMinSoftLimit(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetMinSoftLimit() : 0.0f;
}

float StageTimeBlockers::GetMaxSoftLimit(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetMaxSoftLimit() : kNoForwardLimit;
}

FloatRange StageTimeBlockers::GetSoftLimits(TimeType timeType)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetSoftLimits() : FloatRange(0.0f, kNoForwardLimit);
}

float StageTimeBlockers::GetForwardsBlockRatio(TimeType timeType, float stageTime)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetForwardsBlockRatioAtTime(stageTime) : 0.0f;
}

float StageTimeBlockers::GetBackwardsBlockRatio(TimeType timeType, float stageTime)
{
    const TimeBlocks* blocks = (*this)[timeType];
    return blocks ? blocks->GetBackwardsBlockRatioAtTime(stageTime) : 0.0f;
}

std::shared_ptr<StageTimeBlockers::BlockData> StageTimeBlockers::CreateTimeBlock(TimeType timeType,
                                                                                 Direction direction,
                                                                                 float timeOfBlock,
                                                                                 float softTimeSpan)
{
    TimeBlocks* blocks = (*this)[timeType];
    if (!blocks)
        return nullptr;
    // Any direction other than `Backwards` ends up in the forward list.
    return direction == Direction::Backwards ? blocks->CreateBackwardsTimeBlock(timeOfBlock, softTimeSpan)
                                             : blocks->CreateForwardsTimeBlock(timeOfBlock, softTimeSpan);
}

void StageTimeBlockers::Add(TimeType timeType, Direction direction, std::shared_ptr<ITimeBlock> block)
{
    TimeBlocks* blocks = (*this)[timeType];
    if (!blocks)
        return;
    if (direction == Direction::Backwards)
        blocks->AddBackwardsBlock(std::move(block));
    else
        blocks->AddForwardsBlock(std::move(block));
}

bool StageTimeBlockers::RemoveBlock(TimeType timeType, const ITimeBlock* block)
{
    TimeBlocks* blocks = (*this)[timeType];
    // False covers both a block that was not found and a clock that cannot be blocked; only the
    // latter logs an error.
    return blocks && blocks->RemoveBlock(block);
}

std::shared_ptr<StageTimeBlockers::BlockData> StageTimeBlockers::CreateTimeBlockInScene(
    const std::string& uniqueID, const engine::Object* /*context*/, TimeType timeType, Direction blockDir,
    float timeOfBlock, float blockTimeSpan)
{
    StageTimeBlockers* registry = instance();
    if (!registry)
    {
        engine::LogErrorFormat("StageTimeBlockers: no registry to hold the time block {0}", uniqueID);
        return nullptr;
    }
    // Must come before the new block is stored, as overwriting the entry would lose the only link
    // from the id to the old block. The old block leaves its own clock, even if the new one goes
    // to another.
    if (sceneDictionary.contains(uniqueID))
    {
        engine::LogWarningFormat(registry, "StageTimeBlockers: time block {0} already exists - replacing it",
                                 uniqueID);
        RemoveTimeBlockInScene(uniqueID, timeType);
    }
    auto block = registry->CreateTimeBlock(timeType, blockDir, timeOfBlock, blockTimeSpan);
    // The id is stored only with a real block, which guarantees that each stored clock is a valid
    // slot index. When the clock is refused, a previous block under the id is already gone and the
    // id stays free.
    if (block)
        sceneDictionary[uniqueID] = SceneBlock{timeType, block};
    return block;
}

void StageTimeBlockers::RemoveTimeBlockInScene(const std::string& uniqueID, TimeType /*timeType*/)
{
    auto found = sceneDictionary.find(uniqueID);
    if (found == sceneDictionary.end())
    {
        engine::LogWarningFormat("StageTimeBlockers: no time block {0} to remove", uniqueID);
        return;
    }
    // Moved out before the erase destroys the map entry; this copy keeps the block alive until it
    // has left the clock's list.
    const SceneBlock entry = std::move(found->second);
    sceneDictionary.erase(found);
    const int index = static_cast<int>(entry.timeType);
    // The index needs no range check, since operator[] accepted the clock at registration, but the
    // slot may have been reset since.
    if (const auto& slot = timeBlockers[static_cast<size_t>(index)])
        slot->RemoveBlock(entry.block.get());
}

void StageTimeBlockers::ClearAllBlockers()
{
    for (const auto& [id, entry] : sceneDictionary)
    {
        // RemoveBlock touches only the clock's lists, never the map, so the loop's iterators stay
        // valid; the ids go in one sweep afterwards.
        if (const auto& slot = timeBlockers[static_cast<size_t>(entry.timeType)])
            slot->RemoveBlock(entry.block.get());
    }
    sceneDictionary.clear();
}

}  // namespace holms
