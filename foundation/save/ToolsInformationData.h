#pragma once

// The wear of one tool. Held in a list of SaveData.
struct ToolsInformationData {
    int IDItem = 0;
    int HeatlhRemainding = 0;
    int level = 0;

    template <class V> void VisitFields(V& v) {
        v.Field("IDItem", IDItem);
        v.Field("HeatlhRemainding", HeatlhRemainding);
        v.Field("level", level);
    }
};
