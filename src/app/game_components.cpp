/*
 * Adds the game's component types to a registry that the caller owns, one explicit add call per
 * type. Nothing is built here: a call passes only the type, and instances come later, when
 * engine::Templates works from a template or scene. GameStart calls the function in its
 * constructor, after the engine's own registration and before it creates Templates on the same
 * registry. A new component needs its header among the includes and its own add call here before a
 * template may name it.
 */
#include "app/game_components.h"

#include "characters/droids/droid_parts.h"
#include "characters/droids/droid_weapons.h"
#include "characters/droids/ground_droids.h"
#include "characters/flyers/flying_fighters.h"
#include "characters/pumpkin_head_controller.h"
#include "characters/titans/armed_titans.h"
#include "characters/titans/titan_parts.h"
#include "characters/toilets/armed_toilets.h"
#include "characters/toilets/scientist_toilet.h"
#include "characters/toilets/toilet_body.h"
#include "characters/toilets/toilet_head.h"
#include "characters/zombie_man_controller.h"
#include "engine/templates/component_registry.h"
#include "framework/hub/dont_destroy_on_load_object.h"
#include "framework/hub/game_mgr.h"
#include "framework/pool/auto_despawn.h"
#include "framework/popups/popup_rate.h"
#include "framework/popups/popup_unlock_item.h"
#include "framework/views/base_ui.h"
#include "framework/views/popup_text.h"
#include "humans/alien_bug_controller.h"
#include "humans/base_body_part_controller.h"
#include "humans/base_clothes.h"
#include "humans/base_syringe.h"
#include "humans/blood_splash_controller.h"
#include "humans/body_part_tomato.h"
#include "humans/body_part_zombie.h"
#include "humans/clothes_part_controller.h"
#include "humans/human_controller.h"
#include "humans/material_body_part.h"
#include "minigames/artillery/tavrik_bombs.h"
#include "minigames/artillery/tavrik_camera.h"
#include "minigames/artillery/tavrik_create_sprite.h"
#include "minigames/artillery/tavrik_fighter.h"
#include "minigames/artillery/tavrik_game_manager.h"
#include "minigames/artillery/tavrik_special_bombs.h"
#include "minigames/artillery/tavrik_ui_manager.h"
#include "minigames/duel/duel_props.h"
#include "minigames/duel/duel_weapons.h"
#include "minigames/duel/duelist_bullets.h"
#include "minigames/duel/duelist_particle_auto_despawn.h"
#include "minigames/duel/duelist_prefabs.h"
#include "minigames/duel/duelist_weapon_data.h"
#include "minigames/duel/ragdoll_control.h"
#include "modeditor/base_part_mod.h"
#include "modeditor/collider_visualize.h"
#include "modeditor/panel_color_controller.h"
#include "modeditor/ui_choose_template.h"
#include "modeditor/ui_file_picker.h"
#include "modeditor/ui_mod_editor.h"
#include "modeditor/ui_screen_mob_data.h"
#include "sandbox/base_object_controller.h"
#include "sandbox/gameplay/gameplay_mgr.h"
#include "sandbox/gameplay/preview_line_view.h"
#include "sandbox/gameplay/rect_multil_select_controller.h"
#include "sandbox/material_objects.h"
#include "sandbox/tools/base_rope_controller.h"
#include "sandbox/tools/elastic_controller.h"
#include "sandbox/tools/spring_spiral.h"
#include "sandbox/tools/tool_fixed_distance_controller.h"
#include "ui/badges/lock_item_controller.h"
#include "ui/controls/range_aim_weapon_controller.h"
#include "ui/controls/ui_controll_human.h"
#include "ui/controls/virtual_joystick.h"
#include "ui/hud/item_ui_event_controller.h"
#include "ui/hud/pivot_scale_event_controller.h"
#include "ui/hud/ui_gameplay.h"
#include "ui/popups/popup_setting_gameplay.h"
#include "ui/popups/ui_save_load.h"
#include "ui/screens/item_ui_tutorial_type.h"
#include "ui/screens/ui_choose_map.h"
#include "ui/screens/ui_home.h"
#include "ui/screens/ui_tutorial.h"
#include "weapons/blades/arrow_controller.h"
#include "weapons/blades/magic_blades.h"
#include "weapons/blades/sword_controller.h"
#include "weapons/bullets/base_bullet_controller.h"
#include "weapons/bullets/bullet_explosion_controller.h"
#include "weapons/bullets/bullet_naval.h"
#include "weapons/bullets/guided_bullets.h"
#include "weapons/bullets/rubber_bullet_controller.h"
#include "weapons/bullets/special_bullets.h"
#include "weapons/explosives/base_explosive_object.h"
#include "weapons/explosives/black_hole.h"
#include "weapons/explosives/bomb_likes.h"
#include "weapons/explosives/fused_bombs.h"
#include "weapons/explosives/rockets.h"
#include "weapons/explosives/seeking_bombs.h"
#include "weapons/explosives/special_bombs.h"
#include "weapons/flying/flying_weapons.h"
#include "weapons/guns/base_gun_separate_controller.h"
#include "weapons/guns/bow_controller.h"
#include "weapons/guns/flame_thrower.h"
#include "weapons/guns/gun_family.h"
#include "weapons/guns/shotgun_controller.h"
#include "weapons/guns/special_guns.h"
#include "weapons/melee/blunt_weapons.h"
#include "weapons/melee/chainsaw_controller.h"
#include "weapons/powers/power_items.h"
#include "weapons/turrets/turrets.h"
#include "world/accessories/beowulf_controller.h"
#include "world/accessories/head_blasters.h"
#include "world/accessories/jetpack_controller.h"
#include "world/accessories/parachute_controller.h"
#include "world/breakables/brickwall_controller.h"
#include "world/breakables/glass_objects.h"
#include "world/breakables/wooden_objects.h"
#include "world/devices/conveyor_belt_controller.h"
#include "world/devices/gate_teleport_controller.h"
#include "world/devices/hydraulic_ladder_controller.h"
#include "world/devices/jetengine_controller.h"
#include "world/devices/spring_table_controller.h"
#include "world/hazards/fire_paticle_controller.h"
#include "world/hazards/laser_controller.h"
#include "world/hazards/tesla_coil_controller.h"
#include "world/hazards/trap_controller.h"
#include "world/pools/water_pool_controller.h"
#include "world/vehicles/flyers.h"
#include "world/vehicles/mechs.h"
#include "world/vehicles/tank.h"
#include "world/vehicles/tesla_mech.h"
#include "world/vehicles/vehicles.h"
#include "world/vehicles/working_vehicles.h"

namespace tumblebox {

// The list has to be complete before the main scene loads, because GameStart asks for
// GameMgr::Instance() straight after that. The bench shows the link to the data: add<Limb>() is
// what lets its YAML say "Limb: {mass: 4.5}". The using-directive is local to this function, so
// the framework's names do not leak into the rest of the namespace.
void registerGameComponents(engine::ComponentRegistry& registry) {
  using namespace PyxenFramework;
  // framework: the hub
  registry.add<GameMgr>();
  registry.add<DontDestroyOnLoadObject>();
  // framework: screens
  registry.add<BaseUI>();
  // Unqualified names in the framework groups are found through the using-directive above. The
  // hub's popupMgr and sceneMgr, which GameStart passes to the context, are a different matter:
  // they travel as pointers, and the list has no PopupMgr or SceneMgr.
  registry.add<PopupText>();
  registry.add<PopupRate>();
  registry.add<PopupUnlockItem>();
  // framework: pooled objects that return themselves
  registry.add<AutoDeSpawn>();
  registry.add<MyParticle>();
  registry.add<AutoDisable>();
  // The spelling differs between neighbours: AutoDeSpawn has a capital S, AutoDespawnLeaveGame
  // does not. C++ names are case-sensitive, so a case-sensitive search for one form misses the
  // other.
  registry.add<AutoDespawnLeaveGame>();
  // sandbox: the manager
  registry.add<Bramwick::GameplayMgr>();
  // The using-directive covers PyxenFramework alone, so types from Bramwick are qualified one by
  // one. Without the prefix the name would not be looked up in that namespace.
  registry.add<Bramwick::RectMultilSelectController>();
  registry.add<Bramwick::PreviewLineView>();
  // sandbox: spawned items
  registry.add<Bramwick::BaseObjectController>();
  // add<T>() sees only the type between its angle brackets, so registering a base class does not
  // bring in the classes derived from it. That is why general types and specific ones each have a
  // call, here and in the groups below.
  registry.add<Bramwick::BaseMaterialObject>();
  registry.add<Bramwick::SteelObjectController>();
  registry.add<Bramwick::PartObjectController>();
  // weapons: guns and what they fire
  registry.add<Bramwick::BaseGunController>();
  registry.add<Bramwick::PistolGunController>();
  registry.add<Bramwick::TwoHandGunController>();
  registry.add<Bramwick::Ak47Controller>();
  registry.add<Bramwick::Ar15Controller>();
  registry.add<Bramwick::MinigunController>();
  registry.add<Bramwick::PKMController>();
  registry.add<Bramwick::SniperController>();
  registry.add<Bramwick::PlasmaGunController>();
  registry.add<Bramwick::RocketLauncherController>();
  registry.add<Bramwick::SmallGunController>();
  registry.add<Bramwick::GiantGunController>();
  registry.add<Bramwick::SineBlasterGunController>();
  registry.add<Bramwick::CyberpunkGunController>();
  registry.add<Bramwick::AcidGunController>();
  registry.add<Bramwick::CandyGunController>();
  registry.add<Bramwick::ShotgunController>();
  registry.add<Bramwick::BaseBulletController>();
  // Guns and bullets are registered separately. When a new gun brings a bullet type of its own
  // that templates should name, that is two calls, not one.
  registry.add<Bramwick::BulletSniperController>();
  registry.add<Bramwick::BulletAcidController>();
  registry.add<Bramwick::BulletResizeObject>();
  registry.add<Bramwick::BulletSineController>();
  registry.add<Bramwick::BaseBulletExplosionController>();
  // BulletRocketLauncher and the RocketLauncherController further up are two types. Both names
  // contain RocketLauncher, so check which of them a template means before changing either call.
  registry.add<Bramwick::BulletRocketLauncher>();
  registry.add<Bramwick::RubberBulletController>();
  // weapons: the special guns and the mounted gun
  registry.add<Bramwick::BaseGunSeparateController>();
  registry.add<Bramwick::GravityGunController>();
  registry.add<Bramwick::BulletGravity>();
  registry.add<Bramwick::JavelinController>();
  registry.add<Bramwick::BulletJavelinController>();
  registry.add<Bramwick::SonicGunController>();
  // The position of "Bullet" varies in this group: BulletGravity and BulletJavelinController start
  // with it, SonicBulletController has it in the middle. Searching by prefix finds only some of
  // them.
  registry.add<Bramwick::SonicBulletController>();
  registry.add<Bramwick::TeslaGunController>();
  registry.add<Bramwick::FlameThrower>();
  registry.add<Bramwick::BowController>();
  registry.add<Bramwick::CrossbowController>();
  registry.add<Bramwick::ShellsCasingController>();
  // world: the worn accessories, the breakable materials and the liquid pools
  registry.add<Bramwick::JetpackController>();
  registry.add<Bramwick::ParachuteController>();
  registry.add<Bramwick::BaseCathodeLight>();
  registry.add<Bramwick::GlassObjectController>();
  registry.add<Bramwick::BrickwallController>();
  registry.add<Bramwick::TreeController>();
  registry.add<Bramwick::WoodBoxController>();
  registry.add<Bramwick::WaterPoolController>();
  registry.add<Bramwick::AcidPoolController>();
  // world/pools contributes a single include, yet three pool types are added. One header can
  // declare several components and each needs its own call, so check the list against the classes
  // and not against the includes.
  registry.add<Bramwick::LavaPoolController>();
  // weapons: blades
  registry.add<Bramwick::SwordController>();
  registry.add<Bramwick::NeedleController>();
  registry.add<Bramwick::ExcaliburController>();
  registry.add<Bramwick::IceSwordController>();
  registry.add<Bramwick::TridentController>();
  registry.add<Bramwick::LightSaberController>();
  registry.add<Bramwick::ArrowController>();
  // BulletCandy is listed among the blades, away from CandyGunController in the gun group. The
  // groups are only for the reader: the same set of types is registered wherever a call stands in
  // the function.
  registry.add<Bramwick::BulletCandy>();
  // weapons: blunt and thrown melee, saws
  registry.add<Bramwick::AxeController>();
  registry.add<Bramwick::AquilaController>();
  registry.add<Bramwick::BaseballBatController>();
  registry.add<Bramwick::ThorHammerController>();
  registry.add<Bramwick::WukongStaffController>();
  registry.add<Bramwick::ChainSawController>();
  registry.add<Bramwick::SpikeSawController>();
  registry.add<Bramwick::BaseSawSeparate>();
  // sandbox: the connection tools' visuals
  registry.add<Bramwick::BaseRopeController>();
  registry.add<Bramwick::ElasticController>();
  registry.add<Bramwick::ToolFixedDistanceController>();
  registry.add<Bramwick::SpringSpiral>();
  // the mod editor
  registry.add<Bramwick::BasePartMod>();
  registry.add<Bramwick::BodyPartMod>();
  // The box, circle and capsule variants are three separate types, though the includes name one
  // collider_visualize.h. Adding a further shape there would need a further call here.
  registry.add<Bramwick::BoxColliderVisualize>();
  registry.add<Bramwick::CircleColliderVisualize>();
  registry.add<Bramwick::CapsuleColliderVisualize>();
  registry.add<Bramwick::PanelColorController>();
  registry.add<Bramwick::UIModEditor>();
  registry.add<Bramwick::UIChooseTemplate>();
  registry.add<Bramwick::UIScreenMobData>();
  registry.add<Bramwick::UIFilePicker>();
  // screens: home, map choice, tutorial, pause
  registry.add<Bramwick::UIHome>();
  registry.add<Bramwick::UIChooseMap>();
  registry.add<Bramwick::UITutorial>();
  registry.add<Bramwick::ItemUITutorialType>();
  registry.add<Bramwick::PopupSettingGameplay>();
  registry.add<Bramwick::UISaveLoad>();
  registry.add<Bramwick::LockItemController>();
  // the control pad
  registry.add<Bramwick::UIControllHuman>();
  registry.add<Bramwick::VirtualJoystick>();
  registry.add<Bramwick::RangeAimWeaponController>();
  // humans
  registry.add<Bramwick::HumanController>();
  registry.add<Bramwick::BaseBodyPartController>();
  registry.add<Bramwick::ClothesPartController>();
  registry.add<Bramwick::BodyPartTomato>();
  registry.add<Bramwick::BodyPartZombie>();
  // This class is written with a lower-case p, BodypartMetal, where its neighbours have BodyPart.
  // The call has to match the declaration letter for letter.
  registry.add<Bramwick::BodypartMetal>();
  registry.add<Bramwick::BodyPartTitanMan>();
  registry.add<Bramwick::BodyPartSkeleton>();
  registry.add<Bramwick::BodyPartPlastic>();
  registry.add<Bramwick::BodyPartWood>();
  registry.add<Bramwick::BodyPartSnow>();
  registry.add<Bramwick::BloodSplashController>();
  registry.add<Bramwick::BaseClothes>();
  registry.add<Bramwick::IgnoreApplyClothes>();
  registry.add<Bramwick::BaseSyringe>();
  registry.add<Bramwick::AlienBugController>();
  // This type and PumpkinHeadController are grouped with the humans, while their headers are
  // included from characters/. The groups do not follow the folders, so search for the class name
  // to see whether a type is already listed.
  registry.add<Bramwick::ZombieManController>();
  registry.add<Bramwick::PumpkinHeadController>();
  // the HUD
  registry.add<Bramwick::UIGameplay>();
  registry.add<Bramwick::ItemUIEventController>();
  registry.add<Bramwick::PivotScaleEventController>();
  // weapons: bombs and powers
  registry.add<Bramwick::BaseExplosiveObject>();
  registry.add<Bramwick::BombController>();
  registry.add<Bramwick::NuclearBombController>();
  registry.add<Bramwick::GrenadeController>();
  registry.add<Bramwick::LandMineController>();
  registry.add<Bramwick::PetrolBombController>();
  registry.add<Bramwick::PetrolGasController>();
  registry.add<Bramwick::TimeBombController>();
  registry.add<Bramwick::ChristmasBallController>();
  registry.add<Bramwick::EBombController>();
  registry.add<Bramwick::SmokeGrenadeController>();
  registry.add<Bramwick::BasePowerItemController>();
  registry.add<Bramwick::BlastItemController>();
  registry.add<Bramwick::LightningItemController>();
  registry.add<Bramwick::PullItemController>();
  registry.add<Bramwick::FireItemController>();
  // world: machines
  registry.add<Bramwick::BaseMechanicObject>();
  registry.add<Bramwick::ConveyorBeltController>();
  registry.add<Bramwick::PairGateTeleportController>();
  // PairGateTeleportController and GateTeleportController are both needed: each is a type a
  // template may name, and registering one does nothing for the other.
  registry.add<Bramwick::GateTeleportController>();
  registry.add<Bramwick::HydraulicLadderController>();
  registry.add<Bramwick::JetengineController>();
  registry.add<Bramwick::SpringTableController>();
  // world: hazards
  registry.add<Bramwick::FirePaticleController>();
  registry.add<Bramwick::TeslaCoilController>();
  registry.add<Bramwick::TrapController>();
  registry.add<Bramwick::LaserController>();
  // vehicles
  registry.add<Bramwick::BaseVehicleController>();
  // Components can sit on child nodes of a template as well as on its root, as the bench's limbs
  // do with their own components blocks. A part type therefore needs registering just as the type
  // for the whole object does.
  registry.add<Bramwick::VehiclePart>();
  registry.add<Bramwick::ChairBusController>();
  registry.add<Bramwick::MotobikeController>();
  registry.add<Bramwick::PickupTruck>();
  registry.add<Bramwick::JeepController>();
  registry.add<Bramwick::BusController>();
  // vehicles that work and walk
  registry.add<Bramwick::PartExcavatorController>();
  registry.add<Bramwick::ExcavatorController>();
  registry.add<Bramwick::HwachaController>();
  registry.add<Bramwick::HwasongController>();
  registry.add<Bramwick::TrebuchetController>();
  // Three types here have names ending in ArrowController: this one, ArrowController among the
  // blades and YonduArrowController among the flying weapons. Each is registered by its own call,
  // so a change to one leaves the others as they are.
  registry.add<Bramwick::HwachaArrowController>();
  registry.add<Bramwick::QuadmechScoutController>();
  registry.add<Bramwick::LittleHelicopterController>();
  registry.add<Bramwick::AlienSpaceshipController>();
  registry.add<Bramwick::TankT90Controller>();
  // the tesla mech
  registry.add<Bramwick::TeslaMechController>();
  registry.add<Bramwick::TeslaMechFoot>();

  // The duel game's scene pieces.
  registry.add<Jungle::Rumble::DuelistWeaponData>();
  // The duel types are qualified in full on every line, since no using-directive in this function
  // covers Jungle::Rumble. The artillery group further down takes the other way, a directive
  // inside its own block.
  registry.add<Jungle::Rumble::DuelistPrefabs>();
  registry.add<Jungle::Rumble::DuelistParticleAutoDespawn>();
  registry.add<Jungle::Rumble::SwordWeaponBase>();
  registry.add<Jungle::Rumble::DLExcalibus>();
  registry.add<Jungle::Rumble::DLThunderHammer>();
  registry.add<Jungle::Rumble::DLInfinityGauntlet>();
  registry.add<Jungle::Rumble::DLShuriken>();
  registry.add<Jungle::Rumble::DuelistBulletBase>();
  registry.add<Jungle::Rumble::InfinityGauntletPowerBall>();
  registry.add<Jungle::Rumble::ShurikenBullet>();
  // RagdollControl belongs to the duel; the artillery block has a RagdollControlerTavrik of its
  // own. Neither registration stands in for the other.
  registry.add<Jungle::Rumble::RagdollControl>();
  registry.add<Jungle::Rumble::DuelistRagdollPart>();
  registry.add<Jungle::Rumble::DuelistRagdollFoot>();
  registry.add<Jungle::Rumble::BalanceRagdoll>();
  // Written with its namespace, even a name as short as Doll cannot clash in C++ with a Doll
  // declared elsewhere.
  registry.add<Jungle::Rumble::Doll>();
  registry.add<Jungle::Rumble::DuelistWeaponSelect>();
  // Rockets, seeking bombs and the bomb-likes.
  registry.add<Bramwick::FireworkController>();
  registry.add<Bramwick::TomahawkController>();
  registry.add<Bramwick::BallisticMissileController>();
  registry.add<Bramwick::ClusterBombController>();
  registry.add<Bramwick::MiniClusterBomb>();
  registry.add<Bramwick::DroneBombController>();
  registry.add<Bramwick::RobotBombController>();
  registry.add<Bramwick::BunnyBombController>();
  registry.add<Bramwick::ExplosiveBunnyHatController>();
  registry.add<Bramwick::SheepBombController>();
  registry.add<Bramwick::WoolSheepController>();
  registry.add<Bramwick::PizzaCutBombController>();
  registry.add<Bramwick::SoundPlayTime>();
  // FireworkBoxController is a separate type from the FireworkController that opens this group,
  // and a template can name either.
  registry.add<Bramwick::FireworkBoxController>();
  registry.add<Bramwick::PaperCanonController>();
  // weapons: the black hole and its bomb
  registry.add<Bramwick::BlackholeController>();
  // Both types in this group are spelled Blackhole with a lower-case h, while the droid types near
  // the end, such as BlackHoleDroid, use a capital H. Look for both spellings when tracing them.
  registry.add<Bramwick::BlackholeBombController>();
  // the worn blasters and the flying weapons
  registry.add<Bramwick::CameraBlastController>();
  registry.add<Bramwick::OpticBlastController>();
  registry.add<Bramwick::TVBlastController>();
  registry.add<Bramwick::TVOctopusController>();
  registry.add<Bramwick::BeowulfController>();
  // the speaker head
  registry.add<Bramwick::SpeakerBlastController>();
  registry.add<Bramwick::ThunderBoltController>();
  registry.add<Bramwick::YonduArrowController>();
  registry.add<Bramwick::MagicbookController>();
  // weapons: the turrets and the naval gun's shell
  registry.add<PyxenFramework::BaseTurretController>();
  // The base turret above comes from PyxenFramework and these turrets from Bramwick, so the prefix
  // changes within the group. The directive at the top would find the base turret unqualified as
  // well; the prefix there names the same type.
  registry.add<Bramwick::CeilingTurretController>();
  registry.add<Bramwick::GatlingTurretController>();
  registry.add<Bramwick::NavalTurretController>();
  // This type is listed with the turrets, although its header, bullet_naval.h, is included from
  // weapons/bullets.
  registry.add<Bramwick::BulletNaval>();
  // minigames: the artillery game
  {
    using namespace TopLane::AAtrox;
    // The braces limit the second using-directive to this group. Inside them both PyxenFramework
    // and TopLane::AAtrox are searched, so an unqualified name declared in both would be ambiguous
    // and fail to compile; it would then need its namespace written out. After the closing brace
    // only the first directive still applies.
    registry.add<TavrikCreateSprite>();
    registry.add<TavrikBombBase>();
    registry.add<TavrikBombs>();
    // The artillery game has bomb types of its own. TavrikEBomb is not Bramwick::EBombController,
    // and TavrikTimeBomb is not Bramwick::TimeBombController, so work on one game's bomb does not
    // change the other's registration.
    registry.add<TavrikEBomb>();
    registry.add<TavrikClusterBomb>();
    registry.add<TavrikMiniBomb>();
    registry.add<TavrikLandMine>();
    // The Clone types, here and for the robot bomb, are classes in their own right. Registering
    // TavrikLandMine does not cover TavrikLandMineClone.
    registry.add<TavrikLandMineClone>();
    registry.add<TavrikPetrolGas>();
    registry.add<TavrikRobotBomb>();
    registry.add<TavrikRobotBombClone>();
    registry.add<TavrikTimeBomb>();
    registry.add<TavrikAutoHide>();
    registry.add<TavrikFireBulletManager>();
    registry.add<RagdollControlerTavrik>();
    registry.add<RagdollBodyPartTavrik>();
    registry.add<TavrikEnemyManager>();
    registry.add<TavrikCamera>();
    registry.add<TavrikUIManager>();
    registry.add<TavrikGameManager>();
    registry.add<ChoiceItemManager>();
    registry.add<TavrikAudio>();
    // Not to be confused with Bramwick::PopupSettingGameplay in the screens group. This name has
    // no Tavrik prefix, so only the directive at the top of the block shows where it is to be
    // looked for.
    registry.add<PopupSetting>();
  }
  // the special characters: toilets, titans and droids
  registry.add<Bramwick::ToiletBodyController>();
  registry.add<Bramwick::ToiletWalkerController>();
  registry.add<Bramwick::FlyingFighterController>();
  registry.add<Bramwick::TitanGunsController>();
  registry.add<Bramwick::ToiletmanController>();
  registry.add<Bramwick::ToiletPoliceController>();
  registry.add<Bramwick::ToiletScientistController>();
  registry.add<Bramwick::ToiletMonsterController>();
  registry.add<Bramwick::ToiletHydraController>();
  registry.add<Bramwick::SkibidiPoliceJetpackController>();
  registry.add<Bramwick::JasonVoorheesToiletController>();
  registry.add<Bramwick::ResizeDroidHand>();
  registry.add<Bramwick::SaberDroidSwordHand>();
  // The droids are divided between two namespaces, and the names give no hint which: ResizeDroid
  // and IceDroid are in KeltoGandry, ElectroDroid and BlackHoleDroid in Bramwick. Take the prefix
  // from the class's declaration and not from the line above.
  registry.add<KeltoGandry::ResizeDroid>();
  registry.add<KeltoGandry::SaberDroid>();
  registry.add<KeltoGandry::VoidDroid>();
  registry.add<Bramwick::DroidRoundGun>();
  registry.add<Bramwick::ElectroDroidBullet>();
  registry.add<Bramwick::BlackHoleDroidBullet>();
  registry.add<KeltoGandry::BlackHoleDroidExplode>();
  // The split runs through matching pairs too: IceDroidHandGun is in KeltoGandry and
  // ElectroDroidHandGun in Bramwick, just as BlackHoleDroidExplode and BlackHoleDroidBullet are
  // apart.
  registry.add<KeltoGandry::IceDroidHandGun>();
  registry.add<Bramwick::ElectroDroidHandGun>();
  registry.add<Bramwick::TitanSpeakerManController>();
  registry.add<Bramwick::BlackHoleDroid>();
  registry.add<Bramwick::ElectroDroid>();
  registry.add<KeltoGandry::IceDroid>();
  registry.add<Bramwick::HandChainSawRexController>();
  registry.add<Bramwick::HammerTitanCameraManController>();
  // This identifier has Titian where the others in the group have Titan, so a search for Titan
  // passes over it.
  registry.add<Bramwick::SwordTitianTvMan>();
  // Three types carry ChainSaw in their names: this one, HandChainSawRexController above and
  // ChainSawController among the melee weapons. Each has its own call.
  registry.add<Bramwick::TitanChainSawRexController>();
  registry.add<Bramwick::TitanCameraManController>();
  registry.add<Bramwick::GunTitanFanManController>();
  registry.add<Bramwick::TitanClockManController>();
  registry.add<Bramwick::TitanGunManController>();
  registry.add<Bramwick::TitanFanManController>();
  registry.add<Bramwick::TitanTiviManController>();
  // the scientist toilet
  registry.add<Bramwick::ScientistSkibidiController>();
}

}  // namespace tumblebox
