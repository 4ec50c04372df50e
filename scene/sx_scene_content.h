// TsxContent: the place inside a control's style where the control's own
// children go. It draws nothing; the objects inside it are streamed as the
// control's own children, and realigning it realigns the control around it.
#pragma once

#include "scene/sx_scene_visual.h"

class TsxContent : public TsxVisualObject {
    SX_CLASS(TsxContent, TsxVisualObject)
public:
    explicit TsxContent(TComponent* AOwner);

    bool IsStreamContent() const override { return true; }
    void Paint() override {}
    // Lays out its own children, then has the parent realign once: the
    // parent's realignment, which realigns the content again, does not loop.
    void Realign() override;

protected:
    ~TsxContent() override = default;

private:
    bool FRealigning = false;
};
