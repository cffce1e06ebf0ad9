#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/Direction.h"
#include "foundation/time/ITimeBlock.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// The registry of every clock's time blocks: per clock a forward and a backward list, and the answers
/// read each frame from them (hard limits for the stage time manager, soft limits and block ratios for
/// the level input manager and the screen effects).
///
/// The lists are static and outlive the component: a block registered by a controller stays until its
/// owner removes it or the registry is destroyed. Blocks registered in a scene under an id are also
/// dropped whenever any scene unloads.
///
/// Blocks are shared between the registry and the code that made them (`std::shared_ptr`): the owner
/// keeps moving and removing its block, while the registry may drop every block at once when it is
/// destroyed, so neither side can be left with a dangling block.
class StageTimeBlockers : public SingletonBehaviour<StageTimeBlockers>
{
public:
    /// The one kind of block: a hard and a soft time.
    class BlockData : public ITimeBlock
    {
    public:
        BlockData() = default;
        BlockData(float hard, float soft) : hardBlockTime(hard), softBlockTime(soft) {}

        float GetForwardsBlockRatioAtTime(float time) const override;
        float GetBackwardsBlockRatioAtTime(float time) const override;
        float GetTimeOfBlock() const override { return hardBlockTime; }
        FloatRange GetBlockRange() const override { return FloatRange(softBlockTime, hardBlockTime); }

        /// "Block:{hard}({soft})[{forward ratio halfway between them}]".
        std::string ToString() const;

        float hardBlockTime = 0.0f;
        float softBlockTime = 0.0f;
    };

    /// The blocks of one clock, in order of registration.
    class TimeBlocks
    {
    public:
        /// Largest hard time of the backward blocks, at least 0.
        float GetMinHardLimit() const;
        /// Smallest hard time of the forward blocks, at most the largest float.
        float GetMaxHardLimit() const;
        FloatRange GetHardLimits() const { return FloatRange(GetMinHardLimit(), GetMaxHardLimit()); }
        /// Largest soft time of the backward blocks, at least 0.
        float GetMinSoftLimit() const;
        /// Smallest soft time of the forward blocks, at most the largest float.
        float GetMaxSoftLimit() const;
        FloatRange GetSoftLimits() const { return FloatRange(GetMinSoftLimit(), GetMaxSoftLimit()); }
        /// The strongest forward block at that time; 0 with none.
        float GetForwardsBlockRatioAtTime(float time) const;
        /// The strongest backward block at that time; 0 with none.
        float GetBackwardsBlockRatioAtTime(float time) const;

        /// A new forward block: hard at `timeOfBlock`, soft `softTimeSpan` before it.
        std::shared_ptr<BlockData> CreateForwardsTimeBlock(float timeOfBlock, float softTimeSpan);
        /// A new backward block: hard at `timeOfBlock`, soft `softTimeSpan` after it.
        std::shared_ptr<BlockData> CreateBackwardsTimeBlock(float timeOfBlock, float softTimeSpan);
        void AddForwardsBlock(std::shared_ptr<ITimeBlock> block);
        void AddBackwardsBlock(std::shared_ptr<ITimeBlock> block);
        /// Takes the block out of the backward list when it is there, else out of the forward list.
        bool RemoveBlock(const ITimeBlock* block);
        void Reset();

        std::vector<std::shared_ptr<ITimeBlock>> forwardBlocks;
        std::vector<std::shared_ptr<ITimeBlock>> backwardBlocks;
    };

    void Start() override;
    void OnDestroy() override;

    /// The blocks of a clock, created on first use; null, with a logged error, for `NONE` or any value
    /// outside the clocks that can be blocked.
    TimeBlocks* operator[](TimeType timeType);

    // Per-clock answers; a clock that cannot be blocked answers as one without blocks.
    float GetMinHardLimit(TimeType timeType);
    float GetMaxHardLimit(TimeType timeType);
    FloatRange GetHardLimits(TimeType timeType);
    float GetMinSoftLimit(TimeType timeType);
    float GetMaxSoftLimit(TimeType timeType);
    FloatRange GetSoftLimits(TimeType timeType);
    float GetForwardsBlockRatio(TimeType timeType, float stageTime);
    float GetBackwardsBlockRatio(TimeType timeType, float stageTime);

    /// Registers and returns a new block; null for a clock that cannot be blocked.
    std::shared_ptr<BlockData> CreateTimeBlock(TimeType timeType, Direction direction, float timeOfBlock,
                                               float softTimeSpan);
    void Add(TimeType timeType, Direction direction, std::shared_ptr<ITimeBlock> block);
    bool RemoveBlock(TimeType timeType, const ITimeBlock* block);

    /// Registers a block under an id of the open scenes. An id already in use has its old block removed
    /// first (with a warning), so no block is left that nothing can remove. `context` is not used.
    static std::shared_ptr<BlockData> CreateTimeBlockInScene(const std::string& uniqueID,
                                                             const engine::Object* context, TimeType timeType,
                                                             Direction blockDir, float timeOfBlock,
                                                             float blockTimeSpan);
    /// Removes the block stored under the id from the clock it was registered on (`timeType` is not
    /// used). An unknown id changes nothing and logs a warning.
    static void RemoveTimeBlockInScene(const std::string& uniqueID, TimeType timeType);
    /// Removes every block registered under an id, and forgets the ids. Other blocks stay.
    static void ClearAllBlockers();

    /// Number of blocks registered under ids.
    static size_t GetSceneBlockCount() { return sceneDictionary.size(); }

    /// Clocks that can be blocked: `StageTime` to `CumulativeIncreasing`.
    static constexpr int kBlockedClockCount = 7;

private:
    struct SceneBlock
    {
        TimeType timeType = TimeType::StageTime;
        std::shared_ptr<ITimeBlock> block;
    };

    void OnSceneUnloaded(engine::Scene scene);

    static inline std::array<std::unique_ptr<TimeBlocks>, kBlockedClockCount> timeBlockers{};
    static inline std::map<std::string, SceneBlock> sceneDictionary{};
};

}  // namespace holms
