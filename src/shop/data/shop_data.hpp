#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "platform/support/date_time.hpp"
#include "tables/runtime_records.hpp"

namespace platform {
class SaveFile;
}

namespace farshore {

// The shop's catalogue, with each category's sale period, the purchases left of each pack, and the
// packs that wait in the post box. A pack is known everywhere by its position in its category.
class inAppDataComponent final : public Component {
 public:
  static constexpr const char* FileName_IapData = "IAP.es3";
  static constexpr int kGiftMultipleAfterAd = 3;

  struct class_DetailInAppProduct {
    tInAppGoodsCategory t_InAppGoodsCategory = tInAppGoodsCategory::none;
    int i_GoodsAmount = 0;
  };
  using Pack = std::vector<class_DetailInAppProduct>;

  struct class_InAppSlot {
    tInAppCategory t_InAppCategoty = tInAppCategory::None;
    int i_slotNum = 0;
    std::string s_StoreIapID;
    int i_slotContentID = 0;
    Pack list_Class_DetailInAppProduct;
    int i_cost = 0;  // Only says whether it is free: the store sets the prices.

    bool isFree() const { return i_cost == 0; }
    bool isSoldInStore() const { return s_StoreIapID != "free"; }
    std::string productId() const { return enumName(t_InAppCategoty) + std::to_string(i_slotNum); }
    std::string name() const;
  };

  struct class_InAppPurchaseCount {
    bool isLimitedPurchaseCount = false;
    int Remain_NumberOfPurchaseInLoop = 0;
    bool isPurchase = true;  // False once it is sold out.

    void check_Purchase();
  };

  OrderedMap<tInAppCategory, std::vector<class_InAppSlot>> dic_List_class_InAppSlot;
  OrderedMap<tInAppCategory, InAppCategoryData> dic_inAppCategotyData;
  OrderedMap<tInAppCategory, DateTime> dic_InAppCategoryEndTime;
  OrderedMap<tInAppCategory, std::vector<class_InAppPurchaseCount>>
      dic_list_Remain_NumberOfPurchaseInLoop;
  OrderedMap<tInAppCategory, std::vector<int>> dic_MailList;

  void check_start_Initialize();
  void update_ESdata();

  const class_InAppSlot& slot(tInAppCategory category, int slotNum) const;
  const class_InAppPurchaseCount& purchaseCount(tInAppCategory category, int slotNum) const;
  // Null when no slot is sold under that id.
  const class_InAppSlot* findProduct(const std::string& productId) const;
  int return_MailCount() const;

  // Books a store purchase as a mail and saves. Does nothing, and answers false, for a transaction
  // that has been booked before.
  bool bookPurchase(const std::string& transactionId, const class_InAppSlot& bought);
  void Update_IAPBuy(tInAppCategory t_IapCategory, int slotNum, bool isSendMail);
  void read_Mail(tMail t_Mail, tInAppCategory t_IndappCate, int listNum);
  void give_OndayGift(tInAppCategory category, int slotNum, bool isShowAd);

  static tGoods translate_InAppGoodsToGoods(tInAppGoodsCategory t_InAppGoods);

 private:
  void set_OnlyReadData();
  void read_soData();
  void read_ESdata();
  void load_ESdata();
  void loadEndTimes();
  void loadPurchaseCounts();
  void loadMailCounts();
  void save_ESdata();
  void saveWith(const std::function<void()>& grant);

  void give_IAP_Product(tInAppCategory t_InAppGoods, int SlotNum) const;
  void give_TodayGift_Product(tInAppCategory t_InAppGoods, int SlotNum, bool isShowAd) const;

  OrderedMap<tInAppCategory, bool> dic_IsCategoryNeedResetBuyCount;
  std::vector<std::string> bookedTransactions_;
  SaveFile* ES_IAPdata = nullptr;
  bool isStartInitialize = false;
  bool isOnlyReadData = false;
};

}  // namespace farshore
