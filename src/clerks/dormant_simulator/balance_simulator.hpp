#pragma once

#include <vector>

#include "clerks/data/clerk_forms.hpp"
#include "core/data/read_only_data.hpp"
#include "core/hub/object_singleton.hpp"
#include "platform/ui/row_pool.hpp"

namespace farshore {

// One store level of the simulator's table.
class prefab_Line : public Component {
 public:
  static Element build();

  Label* text_StoreLv = nullptr;
  Label* text_SalesAmountMiniSmall = nullptr;
  Label* text_SalesAmountMiniBig = nullptr;
  Label* text_SalesAmountMaxSmall = nullptr;
  Label* text_SalesAmountMaxBig = nullptr;
  Label* text_SpeedMini = nullptr;
  Label* text_SpeedMax = nullptr;
  Label* text_CoolMini = nullptr;
  Label* text_CoolMax = nullptr;
  Label* text_DiaMini = nullptr;
  Label* text_DiaMax = nullptr;
};

// The developers' table of what a store of the first human district reaches at each level, with two
// clerks of a best and of a worst choice. Only the `simulationScene` setting leads here.
class testManager : public ObjectSingleton<testManager> {
 public:
  struct class_ReturnAmount {
    int miniSmall;
    int miniBig;
    int MaxSmall;
    int MaxBig;
  };
  struct class_ReturnSpeed {
    float MaxSpeed;
    float MiniSpeed;
  };
  struct class_ReturnCool {
    float MaxCool;
    float MiniCool;
  };
  struct class_ReturnDia {
    float MaxDia;
    float MiniDia;
  };

  static Element build();

  void update_Simulator(int Max_ClerkID, tClerkGrade Max_tClerkGrade, int Mini_ClerkID,
                        tClerkGrade Mini_tClerkGrade);

  // `StoreLv` counts from 0.
  class_ReturnAmount calcul_Amount(int StoreLv) const;
  class_ReturnSpeed calcul_Speed(int StoreLv) const;
  class_ReturnCool calcul_Cool(int StoreLv) const;
  class_ReturnDia calcul_Dia(int StoreLv) const;

 private:
  void onCreated() override;

  ClerkAbilities staffOf(int clerkID, tClerkGrade grade) const;
  ClerkAbilities best() const { return staffOf(MaxClerkID, t_MaxClerKGrade); }
  ClerkAbilities worst() const { return staffOf(MiniClerkID, t_MiniClerkGrade); }
  void fill(prefab_Line& line, int storeLv) const;

  int MaxClerkID = 0;
  tClerkGrade t_MaxClerKGrade = tClerkGrade::none;
  int MiniClerkID = 0;
  tClerkGrade t_MiniClerkGrade = tClerkGrade::none;
  RowPool<prefab_Line> list_PrefabLine;
  Node* hint = nullptr;  // Stands in for the lines until the first update.
  std::vector<Class_StoreLvData> list_StoreData;
  OrderedMap<tClerkGrade, Class_Clerk_GradeAblility_DataForm> dic_ClerkGradeAbility;
};

}  // namespace farshore
