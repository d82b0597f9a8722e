// Asks what a story or a set is to cost, in yuan.
#pragma once

#include <functional>
#include <string_view>

#include "ui/PanelLayer.h"

class MyEditBox;

class PriceDialog : public PanelLayer {
public:
    using OnPrice = std::function<void(int price)>;

    static PriceDialog* create(std::string_view hint, OnPrice onPrice) {
        return new PriceDialog(hint, std::move(onPrice));
    }

private:
    PriceDialog(std::string_view hint, OnPrice onPrice);

    void confirm();

    OnPrice onPrice_;
    MyEditBox* priceBox_ = nullptr;
};
