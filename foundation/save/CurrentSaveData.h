#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/save/SaveData.h"

// Developer view of the record in play, refreshed at start and after every slot write or read.
class CurrentSaveData final : public engine::Component {
public:
    SaveData dataToShow;

protected:
    void OnActivate() override;
    void OnStart() override { Refresh(); }
    void OnDeactivate() override { saveFileUpdated.Release(); }

private:
    void Refresh() { dataToShow = SaveData::current(); }
    engine::Subscription saveFileUpdated;
};
