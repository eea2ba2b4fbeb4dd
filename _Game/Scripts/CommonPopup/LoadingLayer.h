/*
 * Sets the bar from a fraction, or from a step out of a total.
 */
#pragma once

#include "Platform/Canvas/Image.h"
#include "_Core/Scripts/Engine.h"

/// A bar that fills while a scene loads.
class LoadingLayer final : public Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void UpdateProcessStep(float process) { m_loadingFillImage->SetFillAmount(process); }
    // Both are made float before the division, so step 3 of 4 gives 0.75 where integers would give
    // 0. `max` must not be 0.
    void UpdateProcessStep(int step, int max) { UpdateProcessStep(static_cast<float>(step) / static_cast<float>(max)); }

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("m_loadingFillImage", m_loadingFillImage);
    }

private:
    Ref<platform::Image> m_loadingFillImage;
};
