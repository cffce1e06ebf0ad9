#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace holms
{
class ApplyCameraDeltaSettings;
class CameraController;
class ICameraShotProvider;
}  // namespace holms

namespace holms::app
{
/// What the level's camera and the letterbox show, noted as it changes for the run's summary: the bars
/// sliding in and out, the timeline's shot the camera rests on, each shot that takes part in the
/// director's mix (on a layer of some weight) or stops, and each camera delta that weighs in or out.
///
/// `Look` once a frame; it keeps handles only, and starts afresh with each new director.
class CameraEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit CameraEvents(Note note) : note(std::move(note)) {}
    CameraEvents(const CameraEvents&) = delete;
    CameraEvents& operator=(const CameraEvents&) = delete;

    void Look();

private:
    void LookAtTheLetterbox();
    void LookAtTheDirector();

    Note note;
    int letterbox = 0;
    engine::Ref<CameraController> director;
    std::string timelineShot;
    std::vector<engine::Ref<ICameraShotProvider>> taking;
    std::vector<engine::Ref<ApplyCameraDeltaSettings>> weighing;
};

}  // namespace holms::app
