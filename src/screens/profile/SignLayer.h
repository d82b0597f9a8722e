// The author contract: the application form, and once it is sent, the details sent and where the review stands. A
// signed or refused contract shows a pen beside each detail, which makes it editable for sending again.
#pragma once

#include <string>

#include "model/ScreenTag.h"
#include "model/UserInfo.h"
#include "ui/PanelLayer.h"

class ListView;
class MyButton;
class MyEditBox;
class NineSlice;
class Sprite;

class SignLayer : public PanelLayer {
public:
    static constexpr ScreenTag kTag = ScreenTag::Sign;
    static constexpr ZBand kZOrder = ZBand::Panel;

    // Where the contract stands, as the user record keeps it.
    enum class SignStatus { NotSigned = 0, Waiting = 1, Signed = 2, Refused = 3 };  // The user record's numbers.
    // What a pen edits.
    enum class ContractFieldId { CardName, CardId, Birthday, Phone, Email, Address, CashPassword };

    // A detail of the contract: its row, its box, and how it is checked.
    struct Field;

    static SignLayer* create() { return new SignLayer; }

    // The user's own record on the server tells the state; any other record is no answer.
    void getSignStatusSuccess(const UserInfo::UserData& record);
    void getSignStatusFail();

    // A new cash password, from the dialog that changes it.
    void modifyPassword(const std::string& password);

private:
    SignLayer();

    // In the form's order, which is also the order of the checks.
    static const Field kFields[];
    static const Field& fieldOf(ContractFieldId id);

    void addBackGround();
    void initSignStatus();
    void addMenu();
    void addEdiBoxList();
    void addSignStatus(int status);
    void addSignNode(Node* cell);
    void notSign(Node* cell);
    void waitReviewSign(Node* cell);
    void signSuccess(Node* cell);
    float cellHeight() const;

    static void addLabel(Node* parent, std::string_view text, Vec2 position);
    static NineSlice* addUserInfoLabel(Node* parent, const std::string& text, Vec2 position, bool masked);
    static NineSlice* addAgreementBtn(Node* menu, Vec2 position, float width);
    static MyEditBox* makeEditBox(const Field& field);
    static MyEditBox* addSingleEditBox(Node* parent, const Field& field, Vec2 position);
    void addAgreeBtn(Node* menu, Vec2 position);
    void addModifyBtn(Node* menu, Vec2 position, NineSlice* valueBox, const Field& field);

    void sendSignCallback();
    void sendSignResult(bool ok);
    void clearBoxes();

    Sprite* bgSprite = nullptr;
    MyButton* sureButton = nullptr;
    ListView* table = nullptr;
    MyEditBox* cardNameBox = nullptr;
    MyEditBox* cardIdBox = nullptr;
    MyEditBox* birthdayBox = nullptr;
    MyEditBox* phoneBox = nullptr;
    MyEditBox* emailBox = nullptr;
    MyEditBox* addressBox = nullptr;
    MyEditBox* cashPasswordBox = nullptr;
    MyEditBox* confirmPasswordBox = nullptr;
};
