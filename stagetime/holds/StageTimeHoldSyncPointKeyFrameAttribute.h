#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/editor/EditorAttributes.h"

namespace holms
{
/// Editor marker for a list of key frames that pair a hold's sync point with a time: the names of the
/// properties the inspector draws on one line. The game never reads it.
struct StageTimeHoldSyncPointKeyFrameAttribute : PropertyAttribute
{
    StageTimeHoldSyncPointKeyFrameAttribute(std::string syncName, std::string timeName, float othersItemWidth,
                                            bool showLabels, std::vector<std::string> otherNames)
        : syncProp(std::move(syncName)),
          timeProp(std::move(timeName)),
          others(std::move(otherNames)),
          othersPerItemWidth(othersItemWidth),
          labels(showLabels)
    {
    }

    std::string syncProp;
    std::string timeProp;
    std::vector<std::string> others;
    float othersPerItemWidth = 0.0f;
    bool labels = false;
};

}  // namespace holms
