#pragma once
// The enumerations that key every table of the game. Map files, mod files, preferences and remote lists
// store members by name or by number: never rename or renumber a member.
#include "engine/core/enum.h"

namespace PyxenFramework {

// Every spawnable item; None (35) stands for no item.
TB_ENUM(ObjectID, int,
        /*   0 */ Knife, Katana, Axe, LightSaberBlue, LightSaberRed, Chainsaw, CrossbowArrow, PowerHammer,
        IceSword, Pistol,
        /*  10 */ Ak47, Shotgun, Sniper, PlasmaGun, Crossbow, MiniGun, RocketLaucher, Flamethrowers, Grenade,
        TimeBomb,
        /*  20 */ LandMine, Firework, Tomahawk, Bomb, Wall, Wood, Steel, TomatoMan2, PlasticMan2, MetalMan,
        /*  30 */ Rope, WoodLath, SteelBar, Spring, Elastic, None, WallHorz, SteelHorz, Blast, Pull,
        /*  40 */ Lightning, Fire, SyringeAcid, SyringeDead, SyringeZombie, PetrolBomb, DroneBomb, Motobike,
        PickupTruck, BaseballBat,
        /*  50 */ Pike, Trident, Glass, Iron1ton, BrickCube, Ar15, PKM, TeslaGun, CeilingTurret,
        GatlingTurret,
        /*  60 */ NavalTurret, SyringeRevive, MilitaryVest, Jetengine, MilitaryTrousers, MilitaryHelmet,
        MilitaryBoots, JohnwickVest, JohnwickTrousers, JohnwickHelmet,
        /*  70 */ JohnwickBoots, MedicalVest, MedicalTrousers, MedicalHelmet, MedicalBoots, RockmanArmor,
        RockmanTrousers, RockmanHelmet, RockmanBoots, MotorArmor,
        /*  80 */ MotorTrousers, MotorHelmet, MotorBoots, SmokeGrenade, YonduArrow, ClusterBomb,
        MiniClusterBomb, SpringTable, HydraulicLadder, StoneWall,
        /*  90 */ Jeep, SonicGun, TankT90, OpticBlast, Beowulf, Aquila, WoodMan, PaperCanon, AlienBug,
        MetalWheel,
        /* 100 */ WoodWheel, GravityGun, Trap, RobotBomb, Trebuchet, Javelin, NuclearBomb, BlueCathodeLight,
        RedCathodeLight, ConveyorBelt,
        /* 110 */ LittleHelicopter, Hwacha, WoodenFloor, WoodenStair, WoodChair, Magicbook, WukongStaff,
        Parachute, CyberpunkGun, Grass,
        /* 120 */ JetPack, Tree, Excavator, ZombieMan, BlackholeBomb, IronBlock, MusketeerSuit,
        MusketeerHelmet, MusketeerTrousers, MusketeerBoots,
        /* 130 */ SpacesuitArmor, SpacesuitTrousers, SpacesuitHelmet, SpacesuitBoots, StructuralSteel,
        IronBarrel, InvisibleSteelLath, PetrolGas, LevelWater, LevelAcid,
        /* 140 */ LevelLava, SmallGun, GiantGun, Excalibur, AlienSpaceship, Hwasong, BallisticMissile,
        ToiletMonster, ToiletHydra, CameraBlast,
        /* 150 */ SpeakerBlast, TVBlast, TVOctopus, Bus, EBomb, TeslaCoil, SheepBomb, WoolSheep, AcidGun,
        TeleportGateBlue,
        /* 160 */ TeleportGateRed, PairGateTeleport, QuadmechScout, TeslaMech, AppleCat2, BananaCat2,
        DraculaVest, DraculaTrousers, DraculaHelmet, DraculaBoots,
        /* 170 */ PumpkinVest, PumpkinTrousers, PumpkinHelmet, PumpkinBoots, PumpkinHaloween, Skeleton,
        PizzaCutBomb, FireworkBox, Needle, SpikeSaw,
        /* 180 */ SineBlaster, BunnyBomb, ExplosiveBunnyHat, ThunderBolt, SantaClausVest, SantaClausTrousers,
        SantaClausHelmet, SantaClausBoots, ChristmasVest, ChristmasTrousers,
        /* 190 */ ChristmasHelmet, ChristmasBoots, SnowMan, CandyGun, ChristmasBall, TitanSpeakerMan,
        TitanTiviMan, SkibidiPoliceJetpack, ScientistSkibidi, TitanCameraMan,
        /* 200 */ TitanClockMan, TitanChainsawRex, TitanGunMan, TitanFanMan, JasonVoorheesToilet, redtomato,
        BlackHoleDroid, ElectroDroid, IceDroid, ResizeDroid,
        /* 210 */ SaberDroid, VoidDroid,
        // hidden rows: the parts of vehicles, what a part that has come off is
        VehicleWheel, VehiclePanel, VehicleSeat,
        // hidden rows: what the game's rounds read of the catalogue
        /* 215 */ Bullet, Rocket,
        // hidden rows: what a vehicle throws
        StoneProjectile)

TB_ENUM(CategoryItemType, int, Living = 0, Stabbing = 1, FireArm = 2, Explosive = 3, Material = 4, Power = 5,
        Tool = 6, Chemical = 7, Vehicle = 8, Clothes = 9, Mechanics = 10)

TB_ENUM(ActionObjectType, int, Active = 0, AutoAttack = 1, AutoAim = 2, Freeze = 3, ChangeGravity = 4,
        Record = 5, CameraFollow = 6, Resize = 7, Clean = 8, SetTeam = 9, Flip = 10, Walk = 11, Sit = 12,
        Crawl = 13, CleanAnim = 14, QuickHoldWeapon = 15, Controll = 16)

TB_ENUM(CategoryAction, int, None = 0, Tool = 1, Anim = 2)

TB_ENUM(BodyType, int, Head = 0, UpperBody = 1, MiddleBody = 2, LowerBody = 3, Arm = 4, Hand = 5,
        UpperLeg = 6, LowerLeg = 7, Foot = 8)

TB_ENUM(MaterialType, int, None = 0, Meat = 1, Plastic = 2, Wood = 3, Metal = 4, Concrete = 5, Fabric = 6,
        Snow = 7)

TB_ENUM(TeamLivingType, int, Red = 0, Green = 1, Yellow = 2, None = 3)

TB_ENUM(SourceTakeDamage, int, Trigger = 0, Bullet = 1, Explosion = 2)

TB_ENUM(ClothesType, int, Armor = 0, Helmet = 1, Trousers = 2, Boots = 3, Full = 4)

TB_ENUM(CanvasType, int, CanvasMainHome = 0, CanvasPopupHome = 1, CanvasGameplay = 2, CanvasPopupGameplay = 3,
        CanvasPopupGeneral = 4)

TB_ENUM(TutorialType, int, DropItem = 0, HoldAndUseMiniBar = 1, ShowMenuAction = 2, HumanHoldWeapon = 3,
        MultilSelect = 4, HumanAutoAttack = 5, UseConnectTool = 6, ResizeObject = 7, UsePower = 8,
        ActiveSyringe = 9, WearClothes = 10, UseYonduArrow = 11)

TB_ENUM(MapName, int, Map1 = 0, Map2 = 1, Map3 = 2, Map4 = 3, Map5 = 4)
TB_ENUM(MaterialName, int, GrayScale = 0)
TB_ENUM(CurrencyType, int, Gold = 0, Gem = 1)

TB_ENUM(BackgroundType, int, Default = 0, Autumn = 1, Christmas = 2, Halloween = 3, Mario = 4, Space = 5,
        WildWest = 6, City = 7)

TB_ENUM(WheatherType, int, None = 0, Rain = 1, Snow = 2)

// The templates that are not catalogue items: effects, bullets, markers, tool visuals.
TB_ENUM(PrefabName, int, BaseCube, BloodEffect, BloodGreenEffect, BloodSplash, TextureFreeze,
        LightningExplosion, BulletPistol, BulletAk47, BulletShotGun, BulletSniper, BulletPlasma, Arrow,
        CrossbowArrow, BulletMinigun, Rocket, BulletAr15, BulletPKM, BulletCeilingTurret, BulletNavalTurret,
        BulletSonicGun, BulletGravityGun, BloodSpark, PlasticSpark, MetalSpark, BrickSpark, WoodSpark,
        SnowSpark, PlasticSparkLoop, MetalSparkLoop, BrickSparkLoop, WoodSparkLoop, SnowSparkLoop,
        RocketExplosion, GrenadeExplosion, TimeBombExplosion, LandmineExplosion, FireworkExplosion,
        TomahawkExplosion, BombExplosion, BlastExplosion, PetrolBombExplosion, GlassBreakEffect,
        BeowulfBlastExplosion, RobotBombExplosion, LineConnectPreview, Rope, WoodLath, SteelBar, Elastic,
        SpringSpiral, RectangeMultilSelect, EffectSpawnItem, ClusterBombPart1, ClusterBombPart2,
        ClusterBombPart3, StoneProjectile, BulletJavelin, NuclearBombExplosion, EffectBreakCathodeLight,
        HwachaArrow, LightningBolt, RubberBullet, LeafBreakEffect, TreeBreakParticle, ShellsCasingAK47,
        ShellsCasingAR15, ShellsCasingPistol, ShellsCasingPKM, ShellsCasingShotgun, EffectDirectionSmoke,
        BlackHole, ExplosionPetrolGas, BloodSplash1, BloodSplash2, BloodSplash3, BloodSplash4, WaterSplash,
        AcidSplash, LavaSplash, BulletSmallGun, BulletGiantGun, LaserBullet, EbombExplosion, ElectricRemnant,
        WoolSheep, BulletAcidGun, AcidSmoke, LockItem, BulletSine, BunnyExplosion, EffectHatExplosion,
        BulletCandy, ChristmasBallExplosion, VoidElectrict)

TB_ENUM(SoundID, int, BombExplosion = 0, FireworkExplosion, GrenadeExplosion, LandmineExplosion,
        TimeBombExplosion, TomahawkExplosion, SteelHit, WallBreak, WoodBreak, WallHit, BulletNavalExplosion,
        LaserShot, PowerHammerHit, ToolConnect, ToolSnap)

TB_ENUM(UIName, int, UIGameplay, UIChooseMap, PopupSettingGameplay, UITutorial, PopupRate, PopupUnlockItem,
        UISaveLoad, UIControllHuman, UIChooseTemplate, UIModEditor, UIScreenMobData, UIHome, UIFilePicker)

TB_ENUM(PrefKeyDeclare, int, FirstPlay, SessionPlay, IOSConfig, AndroidConfig, DailyReward,
        CountDayClaimDailyReward, FreeGoldWathReward, ShowTut, ShowTutPart, RateGame, TotalTimePlay,
        TotalShowRate, NewItem, MarkTimeCountdownItem)

TB_ENUM(CauseLeaveGame, int, None = 0, RateGame = 1, ShowAds = 2)

TB_ENUM(RemoteKey, int, InterDelay = 0, UnlockDuration = 1, ItemLock = 2, UnlockMode = 3,
        TotalTimeplayShowrate = 4, TimeplayInSessionShowrate = 5, RateLimit = 6, NewItem = 7,
        OffAdsMenuAction = 8, ShowNewMenuAction = 9, HideItemAndroid = 10, HideItemIOS = 11, OpenAdDelay = 12)

TB_ENUM(UnlockItemMode, int, single = 0, group = 1, all = 2)

TB_ENUM(AdsNetwork, int, Admob = 0, Applovin = 1)
TB_ENUM(AdsType, int, Banner = 0, Interstitial = 1, RewardVideo = 2, OpenApp = 3)
TB_ENUM(AdditionAdsType, int, General = 0)

TB_ENUM(HandPointerDownResult, int, None = 0, Object = 1, ItemUI = 2, Move = 3, MultilSelect = 4)

TB_ENUM(ColliderType, int, Box = 0, Circle = 1, Capsule = 2)

}  // namespace PyxenFramework
