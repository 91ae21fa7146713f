// What a chest stage asks of the video offers panel: step aside while the chest is open.
#pragma once

class RVRewardsPanel {
public:
    virtual ~RVRewardsPanel() = default;
    virtual void SoftHide() = 0;  // invisible, and takes no input
    virtual void SoftShow() = 0;
};
