/*
 * Draws small scenes into off-screen textures and compares the pixels read back with expected
 * colours, or with a second, fresh drawing of the same scene. The Drawing fixture supplies a
 * camera with a 64 pixel target, AddTile places the squares it looks at, and Seen draws the scene
 * and returns the pixel where a world point lands. Bodies with a bone come from the template that
 * OneBonePet builds. The tests after the fixture's own work on cameras without a target, batches,
 * shaders, textures, materials and particles directly. Those that raise the quality level put it
 * back at their end.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/model_data.h"
#include "engine/core/format.h"
#include "engine/render/cached_layer.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/graphics_context.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "support/frames.h"
#include "support/pictures.h"
#include "support/text_bundle.h"

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kClear{0, 0, 0, 0};

// The distance is taken over red, green, blue and alpha together, so a wrong alpha fails as a
// wrong colour does. The limit of 0.02 is about 5 steps of 255, which leaves room for rounding.
MATCHER_P(Shows, color, "") { return glm::length(arg.ToColor() - color) < 0.02f; }

/// A square that faces up.
MeshData Tile(float halfSide) {
  MeshData mesh;
  // The order of the corners makes the face point to +y; the same corners in reverse, as a later
  // test lists them, face down.
  mesh.AddPolygon(std::array{Vec3(-1, 0, -1) * halfSide, Vec3(-1, 0, 1) * halfSide, Vec3(1, 0, 1) * halfSide,
                             Vec3(1, 0, -1) * halfSide});
  return mesh;
}

/// A bundle whose template "Pet" is the mesh skinned whole to one bone, "Hips".
AssetBundle OneBonePet(const MeshData& mesh) {
  ModelData model = ModelData::FromMesh(mesh);
  // The joint indices are left at zero, the first joint of the skin, and the weight of 1 in the
  // first slot gives that joint the whole pull.
  model.meshes[0].joints.resize(mesh.positions.size());
  model.meshes[0].weights.assign(mesh.positions.size(), Vec4(1, 0, 0, 0));
  // Appended after the node that carries the mesh, Hips becomes node 1, the index that AddSkin is
  // given below. Moving it therefore moves the mesh, while the root node stays where it is.
  model.nodes.push_back({"Hips", 0});
  model.nodes[0].skin = model.AddSkin({1});
  return support::TextBundle(
      "pet", {{"Skin.glb", std::string(AsText(EncodeGlb(model)))}, {"Pet.template.json", R"({"model": "Skin"})"}});
}

/// The camera looks straight down on two metres square, with +z at the top of the picture.
class Drawing : public testing::Test {
 protected:
  // From height 1 a view of 90 degrees reaches tan 45 = 1 metre to each side at height 0. The 64
  // pixels thus cover 2 metres, 32 to the metre, which the pixel numbers in the tests rest on.
  Drawing() {
    camera.fieldOfView = 90;
    camera.background = kClear;
    camera.target = std::make_shared<RenderTexture>(kSide, kSide);
    camera.GetNode().SetLocalPose(kUp, Euler(90, 0, 0), Vec3(1));
  }

  // The colour goes to the renderer's own material, so tiles that share a standard shader can
  // differ in colour.
  static MeshRenderer& AddTile(Vec3 position, float halfSide, Color color, const char* shader = "Unlit") {
    auto& renderer = Node::Create("Tile").Add<MeshRenderer>();
    renderer.GetNode().SetPosition(position);
    renderer.SetMesh(std::make_shared<Mesh>(Tile(halfSide)));
    renderer.SetMaterial(Material::Standard(shader));
    renderer.OwnMaterial()->SetColor(color);
    return renderer;
  }

  // Draws anew at each call, so a change made just before counts. Screen points count y from the
  // bottom and image rows from the top: (0.5, 0, 0.5) is at (48, 48) on the screen and is read
  // from row 64 - 48 = 16. The camera needs a target.
  Pixel Seen(Vec3 point) {
    camera.Draw(*camera.target);
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    return camera.target->ReadPixels().At(FloorToInt(pixel.x), FloorToInt(kSide - pixel.y));
  }

  Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, PicturesRaysAndLayersAgree) {
  const Vec3 corner(0.5f, 0, 0.5f);
  // A scale of -1 in x reverses the winding of the triangles, and the tile must still show its
  // front.
  AddTile(corner, 0.2f, kRed).GetNode().SetLocalScale({-1, 1, 1});
  AddTile(-corner, 0.2f, kGreen).GetNode().SetLayer(Layer::Named("Hidden"));
  camera.layers = LayerMask::Of({"Default"});

  EXPECT_THAT(Seen(corner), Shows(kRed));
  EXPECT_THAT(Seen(-corner), Shows(kClear));
  // The pixel is written out by hand here, since Seen finds it through WorldToScreenPoint and
  // would follow an error made there.
  EXPECT_THAT(camera.target->ReadPixels().At(48, 16), Shows(kRed));
  const Ray ray = camera.ScreenPointToRay({48, 48});
  EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), corner), 1e-4f);
}

TEST_F(Drawing, APictureOnAClearBackgroundSaysWhereItCanHoldAnythingUntilItIsDrawnAgain) {
  AddTile({0.5f, 0, 0.5f}, 0.2f, kRed);
  camera.Draw(*camera.target);
  const Rect shown = camera.target->ShownArea();
  EXPECT_LT(shown.Size().x * shown.Size().y, 0.25f);
  const Image picture = camera.target->ReadPixels();
  int outside = 0, clearOutside = 0, red = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 uv = (Vec2(x, y) + 0.5f) / float{kSide};
      red += glm::length(picture.At(x, y).ToColor() - kRed) < 0.02f;
      if (shown.Contains(uv)) continue;
      ++outside;
      clearOutside += picture.At(x, y).a == 0;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(clearOutside, outside);

  camera.target->Clear(kGreen);
  EXPECT_EQ(camera.target->ShownArea().Size(), Vec2(1.0f));
  camera.background = kGreen;
  camera.Draw(*camera.target);
  EXPECT_EQ(camera.target->ShownArea().Size(), Vec2(1.0f));
}

TEST_F(Drawing, ACameraDrawnWhereItsPictureIsShownLooksAsItsPictureBlendedThere) {
  AddTile({0.5f, 0, 0.5f}, 0.3f, kRed);  // The picture's upper right.
  AddTile({-0.4f, 0, -0.4f}, 0.3f, {0, 1, 0, 0.5f});
  // The batch counts y from the bottom and the texture's v from its top row, so the lower corners
  // take v = 1. Otherwise the camera's picture would appear upside down.
  const auto addBox = [](TriangleBatch& batch, const Texture* texture, Vec2 min, Vec2 max, Pixel color) {
    const FlatVertex corners[] = {
        {min, {0, 1}, color}, {{min.x, max.y}, {0, 0}, color}, {max, {1, 0}, color}, {{max.x, min.y}, {1, 1}, color}};
    batch.AddQuad(texture, corners);
  };
  // Builds the same screen in two ways. With whereShown false the camera fills its target first
  // and the batch blends that picture; with true the target is left clear, so what shows of the
  // tiles must be drawn by the layer in the picture's place.
  const auto screenWith = [&](bool whereShown, Pixel tint, float across, float nudge) {
    camera.drawsWhereShown = whereShown;
    camera.target->Clear(kClear);  // Whatever it held before.
    if (!whereShown) camera.Draw(*camera.target);
    TriangleBatch batch;
    addBox(batch, nullptr, {0, 0}, {100, 120}, {0, 0, 255, 255});
    addBox(batch, camera.target.get(), Vec2(20, 30) + nudge, Vec2(20 + across, 30 + kSide) + nudge, tint);
    addBox(batch, nullptr, {70, 40}, {100, 60}, {255, 255, 255, 128});
    RenderTexture screen(100, 120);
    screen.Clear({0, 0, 0, 1});
    CachedLayer().Draw(batch, screen);
    return screen.ReadPixels();
  };
  struct Showing {
    const char* name;
    Pixel tint;
    float across;
    float nudge = 0;  ///< Pixels off the grid.
    int unlike = 2;   ///< The largest difference between the scene drawn there and its picture blended there.
  };
  constexpr Pixel kWhole{255, 255, 255, 255};
  for (const Showing showing : {Showing{"whole", kWhole, kSide}, Showing{"faded", {255, 255, 255, 128}, kSide},
                                Showing{"stretched", kWhole, kSide + 16},
                                // A third of a pixel aside, where the blended picture smooths its edges over two.
                                Showing{"between pixels", kWhole, kSide, 0.3f, 160}}) {
    const Image blended = screenWith(false, showing.tint, showing.across, showing.nudge);
    const Image drawn = screenWith(true, showing.tint, showing.across, showing.nudge);
    EXPECT_LE(support::LargestDifference(drawn, blended), showing.unlike) << showing.name;
    // The red tile's middle, which shows through what is faded.
    EXPECT_GT(drawn.At(RoundToInt(20 + 48 * showing.across / kSide), 120 - 30 - 48).r, 100) << showing.name;
  }
}

TEST_F(Drawing, AGlossySurfaceGlintsAndAMatteOneDoesNot) {
  // The same lit tile opaque and as glass, each turned to mirror the noon sun into the camera above it.
  MeshRenderer& opaque = AddTile({-0.5f, 0, 0}, 0.3f, {0.5f, 0.5f, 0.5f, 1}, "Lit");
  MeshRenderer& glass = AddTile({0.5f, 0, 0}, 0.3f, {0.5f, 0.5f, 0.5f, 0.5f}, "Transparent");
  for (MeshRenderer* tile : {&opaque, &glass}) {
    const Vec3 toCamera = glm::normalize(camera.GetNode().Position() - tile->GetNode().Position());
    // The direction halfway between the camera and the light is the normal that reflects one into
    // the other. keyDirection is added as it stands, so it points towards the light, not along its
    // rays.
    const Vec3 mirror = glm::normalize(toCamera + LightRig::For(Daylight::noon).keyDirection);
    tile->GetNode().SetLocalRotation(Quat(kUp, mirror));
  }
  Node::Create("Light").Add<Lighting>().SetPreset(Daylight::noon);
  const auto seenWithGloss = [&](MeshRenderer& tile, float gloss) {
    tile.OwnMaterial()->SetFloat("_Gloss", gloss);
    return Seen(tile.GetNode().Position());
  };
  for (MeshRenderer* tile : {&opaque, &glass}) {
    const Pixel matte = seenWithGloss(*tile, 0), glossy = seenWithGloss(*tile, 1);
    EXPECT_GT(glossy.g, matte.g + 16) << (tile == &opaque ? "opaque" : "glass");
    EXPECT_EQ(seenWithGloss(*tile, 0), matte) << "a matte surface again";
  }
}

TEST_F(Drawing, FadingOneCopyLeavesTheOtherAndKeepsItsColour) {
  MeshRenderer& original = AddTile({-0.5f, 0, 0}, 0.2f, kRed);
  MeshRenderer& copy = Instantiate(original);
  copy.GetNode().SetPosition({0.5f, 0, 0});
  original.OwnMaterial()->SetColor({1, 0, 0, 0.5f});
  // Over a clear background the pixel keeps its full red with an alpha of a half; a red of 0.5
  // would mean that the colour was darkened by its alpha.
  EXPECT_THAT(Seen({-0.5f, 0, 0}), Shows(Color(1, 0, 0, 0.5f)));
  EXPECT_THAT(Seen({0.5f, 0, 0}), Shows(kRed));
}

TEST_F(Drawing, AShadowLiesOnWhatTheCasterStandsOnAndGoesWithItsBody) {
  AddTile({0, 0, 0}, 2, kWhite);
  AddTile({0, 0.5f, 0}, 0.3f, kWhite);
  MeshRenderer& body = AddTile({0, 0.6f, 0}, 0.001f, kRed);
  // The body is a speck of 2 millimetres at height 0.6, and its sphere of radius 0.1 reaches down
  // to the tile at 0.5. The dark pixel 0.04 metres aside is thus the shadow, not the speck.
  body.GetNode().Add<ShadowCaster>().AddSphere({.radius = 0.1f});
  EXPECT_LT(Seen({0.04f, 0.5f, 0}).g, 160);
  EXPECT_THAT(Seen({-0.9f, 0, -0.9f}), Shows(kWhite));
  // The renderer alone is switched off; the ShadowCaster on the same node is left as it is and has
  // to follow.
  body.SetEnabled(false);
  EXPECT_THAT(Seen({0.04f, 0.5f, 0}), Shows(kWhite));
}

TEST_F(Drawing, AGarmentFollowsTheBodyAndIsLitAsARigidMeshIs) {
  const AssetBundle bundle = OneBonePet(Tile(0.2f));
  const std::shared_ptr<Template> pet = *bundle.Load<Template>("Pet");
  Node &body = Instantiate(*pet), &garment = Instantiate(*pet);
  // From here the garment takes its pose from the body's bones. With the body's own renderer
  // switched off, what shows at the moved Hips can be nothing but the garment.
  garment.Get<SkinnedMeshRenderer>()->RebindTo(*body.Get<SkinnedMeshRenderer>());
  body.Get<Renderer>()->SetEnabled(false);
  body.Search("Hips")->SetPosition({0.5f, 0, 0});
  AddTile({-0.5f, 0, 0}, 0.2f, kWhite, "Lit");
  Node::Create("Light").Add<Lighting>().SetPreset(Daylight::night);

  EXPECT_THAT(Seen({0, 0, 0}), Shows(kClear));
  EXPECT_THAT(Seen({0.5f, 0, 0}), Shows(Seen({-0.5f, 0, 0}).ToColor()));
  // Two white tiles without light would also match; blue below 220 shows that the night light
  // reached them.
  EXPECT_LT(Seen({0.5f, 0, 0}).b, 220);
}

TEST_F(Drawing, PosedBodiesAndTheirShadowsShowWhereTheyStandInEachFrame) {
  // Lit and shadowed while the driver draws what comes before them, each as it stands in this frame.
  const std::shared_ptr<Template> pet = *OneBonePet(Tile(0.1f)).Load<Template>("Pet");
  AddTile({0, -0.1f, 0}, 2, kGreen, "Lit");
  std::vector<Ref<Node>> hips;
  for (const float x : {-0.5f, 0.5f}) {
    Node& body = Instantiate(*pet);
    hips.push_back(body.Search("Hips"));
    hips.back()->SetPosition({x, 0, 0});
    body.Add<ShadowCaster>().AddSphere({.node = hips.back(), .radius = 0.1f});
  }
  const int floor = Seen({0.9f, -0.1f, -0.9f}).g;
  // The floor is green, so red and blue both above 200 can come only from a white body.
  const auto white = [&](Vec3 place) { return std::min(Seen(place).r, Seen(place).b) > 200; };
  // Looks at the floor, 0.1 below the body, at 0.14 metres to four sides, just outside the tile's
  // half side of 0.1. The darkest counts, since the shadow may lean to one side.
  const auto shadowed = [&](Vec3 body) {
    int darkest = 255;
    for (const Vec3& aside : {Vec3(0.14f, 0, 0), Vec3(-0.14f, 0, 0), Vec3(0, 0, 0.14f), Vec3(0, 0, -0.14f)}) {
      darkest = std::min<int>(darkest, Seen(body + aside + Vec3(0, -0.1f, 0)).g);
    }
    return darkest < floor - 8;
  };
  for (const float z : {0.0f, 0.5f}) {
    hips[1]->SetPosition({0.5f, 0, z});
    EXPECT_TRUE(white({-0.5f, 0, 0}));
    EXPECT_TRUE(white({0.5f, 0, z})) << "at z " << z;
    EXPECT_TRUE(shadowed({-0.5f, 0, 0}));
    EXPECT_TRUE(shadowed({0.5f, 0, z})) << "at z " << z;
  }
  EXPECT_FALSE(white({0.5f, 0, 0})) << "the body stayed behind";
  EXPECT_FALSE(shadowed({0.5f, 0, 0})) << "the shadow stayed behind";
}

TEST_F(Drawing, ABodyPosedAheadOfTheDrawingShowsWhereItStandsWhenDrawn) {
  // Once a step has set the pose, a body that was drawn before is posed on another thread; a bone moved after the step
  // still counts.
  const std::shared_ptr<Template> pet = *OneBonePet(Tile(0.1f)).Load<Template>("Pet");
  const Ref<Node> hips = Instantiate(*pet).Search("Hips");
  const auto white = [&](Vec3 place) { return std::min(Seen(place).r, Seen(place).b) > 200; };
  ASSERT_TRUE(white({0, 0, 0}));
  for (const float x : {0.5f, -0.5f}) {
    hips->SetPosition({x, 0, 0});
    StepFrame();
    EXPECT_TRUE(white({x, 0, 0})) << "posed in the step at x " << x;
    // The two places are 0.25 apart and the tile reaches 0.1 from its middle, so they do not
    // overlap. A pose made in the step is out of date once the bone moves again.
    hips->SetPosition({x, 0, 0.25f});
    StepFrame();
    hips->SetPosition({x, 0, 0.5f});
    EXPECT_TRUE(white({x, 0, 0.5f})) << "moved after the step at x " << x;
    EXPECT_FALSE(white({x, 0, 0.25f})) << "the body stayed where the step left it";
  }
}

TEST_F(Drawing, APosedMeshIsHandedOverWithoutItsFarSideOnlyWhileItsShaderLeavesItInPlace) {
  // A tile that faces down, away from the camera, which the shader mirrors to face up while _Turn is set.
  MeshData mesh;
  mesh.AddPolygon(
      std::array{Vec3(1, 0, -1) * 0.2f, Vec3(1, 0, 1) * 0.2f, Vec3(-1, 0, 1) * 0.2f, Vec3(-1, 0, -1) * 0.2f});
  const AssetBundle bundle = OneBonePet(mesh);
  auto& renderer = *Instantiate(**bundle.Load<Template>("Pet")).Get<SkinnedMeshRenderer>();
  renderer.SetMaterial(std::make_shared<Material>(Shader::Create(*ShaderSource::Parse(R"(#moves _Turn
    #property texture _Turn
    #vertex
    void main() {
      vec3 place = WorldPosition();
    #ifdef HAS_Turn
      place.x = -place.x;
    #endif
      gl_Position = uViewProjection * vec4(place, 1);
    }
    #fragment
    void main() { fragColor = vec4(1, 0, 0, 1); })"))));

  EXPECT_THAT(Seen({0, 0, 0}), Shows(kClear));
  // The texture switches HAS_Turn on. Mirroring x reverses the winding, so the tile faces the
  // camera, and as it is symmetric it stays in its place; its triangles must then no longer be
  // dropped for facing away.
  renderer.OwnMaterial()->SetTexture("_Turn", std::make_shared<Texture>(Image(1, 1, Pixel::From(kRed))));
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed)) << "the turned tile was left out";
  EXPECT_FALSE(ShaderSource::Parse("#moves\n#fragment\nvoid main() {}"));
}

TEST_F(Drawing, AFurShellIsHandedOverAsItFacesTheCameraWithItsHairThinnedWhereATextureThinsIt) {
  // A triangle that faces up, towards the camera, at the skin, and down in every shell along its hair, which turns it
  // over; the shader lays the shells on the skin while _Thin is set.
  constexpr float kSize = 0.5f;
  MeshData mesh;
  mesh.AddPolygon(std::array{Vec3(-1, 0, 0) * kSize, Vec3(0, 0, 1) * kSize, Vec3(1, 0, 0) * kSize});
  // The hair of the far corner is 5 metres long towards -z: in a shell that corner sits at z = 0.5
  // - 5 * uShell, past the other two, which stay at z 0, once uShell is over 0.1. The triangle's
  // winding is then reversed.
  mesh.hair = {Vec3(0), Vec3(0, 0, -10) * kSize, Vec3(0)};
  const AssetBundle bundle = OneBonePet(mesh);
  auto& renderer = *Instantiate(**bundle.Load<Template>("Pet")).Get<SkinnedMeshRenderer>();
  renderer.SetMaterial(std::make_shared<Material>(Shader::Create(*ShaderSource::Parse(R"(#shells
    #thins _Other _Thin
    #property texture _Thin
    #vertex
    void main() {
      float left = 1.;
    #ifdef HAS_Thin
      left = 0.;
    #endif
      gl_Position = uViewProjection * vec4(WorldPosition() + aHair * uShell * left, 1);
    }
    #fragment
    void main() { fragColor = vec4(1, 0, 0, 1); })"))));

  // At z 0.15 lies the triangle on the skin, but the shells have turned over to the other side of
  // z 0 and face away, so nothing is drawn.
  EXPECT_THAT(Seen({0, 0, 0.15f}), Shows(kClear));
  renderer.OwnMaterial()->SetTexture("_Thin", std::make_shared<Texture>(Image(1, 1, Pixel::From(kRed))));
  EXPECT_THAT(Seen({0, 0, 0.15f}), Shows(kRed)) << "the shells on the skin were left out";
}

TEST_F(Drawing, SceneryLeavesItsTrianglesToTheDriverAndTheyComeBackWholeWhenAskedFor) {
  MeshData data = Tile(0.5f);
  data.colors.assign(data.positions.size(), Vec4(1, 0.5f, 0.25f, 1));
  data.subMeshes.push_back({.indices = {0, 2, 1}, .material = "Second", .distant = {2, 1, 0}});
  MeshRenderer& scenery = AddTile({0, 0, 0}, 0.5f, kRed);
  scenery.SetMesh(std::make_shared<Mesh>(data));
  MeshRenderer& edited = AddTile({0.8f, 0, 0}, 0.1f, kGreen);
  edited.GetMesh()->Edit();

  EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
  // The first drawing handed the triangles over and let the copy in memory go; the second look
  // below draws without it.
  EXPECT_FALSE(scenery.GetMesh()->KeepsData());
  EXPECT_TRUE(edited.GetMesh()->KeepsData());
  EXPECT_THAT(Seen({0.2f, 0, 0.2f}), Shows(kRed));

  // Data brings the copy back, and the mesh then keeps it again. The comparisons are exact, so
  // nothing may be rounded on the way.
  const MeshData& back = scenery.GetMesh()->Data();
  EXPECT_TRUE(scenery.GetMesh()->KeepsData());
  EXPECT_EQ(back.positions, data.positions);
  EXPECT_EQ(back.normals, data.normals);
  EXPECT_EQ(back.colors, data.colors);
  ASSERT_EQ(back.subMeshes.size(), 2);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(back.subMeshes[i].indices, data.subMeshes[i].indices);
    EXPECT_EQ(back.subMeshes[i].distant, data.subMeshes[i].distant);
    EXPECT_EQ(back.subMeshes[i].material, data.subMeshes[i].material);
  }
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kRed));
}

TEST_F(Drawing, ALargeFloorOutOfViewInPartsStillShowsEveryTriangleInView) {
  // Rows of small tiles, far more than a piece's worth, the nearer half in one sub-mesh and the further in another.
  constexpr int kRows = 80;
  constexpr float kTile = 0.1f, kAway = 20.0f;
  MeshData data;
  data.subMeshes.resize(2);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kRows; ++column) {
      // 80 tiles of 0.1 metres make a floor 8 metres wide, from 16 to 24 in x and z, while the
      // camera sees 2 metres of it, so much of the mesh is out of view.
      const Vec3 corner(kAway + (column - kRows / 2) * kTile, 0, kAway + (row - kRows / 2) * kTile);
      const auto first = static_cast<std::uint32_t>(data.positions.size());
      for (const Vec3& offset : {Vec3(0, 0, 0), Vec3(0, 0, kTile), Vec3(kTile, 0, kTile), Vec3(kTile, 0, 0)}) {
        data.positions.push_back(corner + offset);
      }
      data.subMeshes[row < kRows / 2].indices.insert(data.subMeshes[row < kRows / 2].indices.end(),
                                                     {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  // Each half holds 40 * 80 * 2 = 6400 triangles, or 19200 indices. At three indices a triangle, 9
  // * kTrianglesAPiece means more than three pieces, without which the test would say little.
  ASSERT_GT(data.subMeshes[0].indices.size(), 9 * Mesh::kTrianglesAPiece);
  MeshRenderer& floor = AddTile({0, 0, 0}, 1, kGreen);
  floor.SetMesh(std::make_shared<Mesh>(data));
  floor.SetMaterial(Material::Standard("Unlit"), 1);
  floor.OwnMaterial(1)->SetColor(kRed);
  // The position undoes the mesh's offset: with the same turn applied to both, the floor's middle
  // at (20, 0, 20) lands on the origin below the camera.
  floor.GetNode().SetLocalPose(Euler(0, 30, 0) * Vec3(-kAway, 0, -kAway), Euler(0, 30, 0), Vec3(1));

  camera.Draw(*camera.target);
  const auto picture = camera.target->ReadPixels();
  int wrong = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The pixel's centre, turned from image rows to screen height: row 0 gives y 63.5. The
      // floor's own space then tells which half of the mesh the ray hits.
      const Ray ray = camera.ScreenPointToRay({x + 0.5f, kSide - y - 0.5f});
      const Vec3 onFloor = floor.GetNode().InverseTransformPoint(ray.At(-ray.origin.y / ray.direction.y));
      if (std::abs(onFloor.z - kAway) < 2 * kTile) continue;  // Where the halves meet.
      wrong += glm::length(picture.At(x, y).ToColor() - (onFloor.z < kAway ? kRed : kGreen)) > 0.02f;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, ATileShowsOnlyItsFrontFromEitherSideHoweverItsNodeTurnsAndAsItsMeshChanges) {
  struct Placed {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool facesUp;
  };
  // Two tiles are mirrored. A scale of -1 in x reverses the winding, yet the tile still faces up.
  // A scale of -1 in y leaves the flat tile's corners where they are, yet turns it to face down,
  // so the sign of the scale has to be taken into account.
  const Placed tiles[] = {{{-0.5f, 0, -0.5f}, Quat(), Vec3(1), true},
                          {{0.5f, 0, -0.5f}, Euler(180, 0, 0), Vec3(1), false},
                          {{-0.5f, 0, 0.5f}, Euler(0, 30, 0), {-1, 1, 1}, true},
                          {{0.5f, 0, 0.5f}, Quat(), {1, -1, 1}, false}};
  std::vector<MeshRenderer*> renderers;
  for (const Placed& tile : tiles) {
    renderers.push_back(&AddTile({}, 0.2f, kRed, "Lit"));
    renderers.back()->GetNode().SetLocalPose(tile.position, tile.rotation, tile.scale);
  }
  Node::Create("Light").Add<Lighting>().SetPreset(Daylight::noon);
  const auto expectShown = [&](bool fromAbove) {
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
      EXPECT_EQ(Seen(tiles[i].position).a > 0, tiles[i].facesUp == fromAbove) << i << (fromAbove ? " above" : " below");
    }
  };
  expectShown(true);
  camera.GetNode().SetLocalPose(-kUp, Euler(-90, 0, 0), Vec3(1));
  expectShown(false);

  // Turned over by an edit, the first tile faces down.
  std::vector<std::uint32_t>& indices = renderers[0]->GetMesh()->Edit().subMeshes[0].indices;
  // Reversing the whole list reverses each triangle's corners too: 0, 1, 2 becomes 2, 1, 0. The
  // camera still looks up from below, and so sees the first tile now, unlike a moment ago.
  std::ranges::reverse(indices);
  EXPECT_GT(Seen(tiles[0].position).a, 0);
}

TEST_F(Drawing, AnUprightTileShowsItsFrontAsTheCameraMovesALittleEitherWayPastIt) {
  // Facing +x, seen nearly edge on from above; the camera steps less than the triangles are kept for.
  AddTile({}, 0.2f, kRed, "Lit").GetNode().SetLocalPose({}, Euler(0, 0, -90), Vec3(1));
  Node::Create("Light").Add<Lighting>().SetPreset(Daylight::noon);
  const auto seenFrom = [&](float x) {
    camera.GetNode().SetPosition(kUp + Vec3(x, 0, 0));
    return Seen({0, 0.1f, 0}).a > 0;
  };
  // The camera crosses the tile's plane back and forth, so triangles chosen for one side must not
  // be kept for the other; the last move stays on the front side.
  for (const float x : {-0.2f, 0.2f, -0.2f, 0.1f, 0.3f}) EXPECT_EQ(seenFrom(x), x > 0) << x;
}

TEST_F(Drawing, ALowerResolutionAndALaterCameraStillFillTheScreen) {
  camera.target = nullptr;
  AddTile({0, 0, 0.5f}, 0.3f, kRed);
  auto& backdrop = Node::Create("Backdrop").Add<Camera>();
  backdrop.order = -1;
  backdrop.layers = {};
  backdrop.background = kGreen;
  // At 0.4 the picture is about 26 pixels wide instead of 64, and has to be stretched to the
  // screen's last pixel, (63, 63), where the green is checked.
  QualitySettings::SetResolutionScale(0.4f);
  RenderTexture screen(kSide, kSide);
  DrawCameras(screen);
  EXPECT_THAT(screen.ReadPixels().At(32, 16), Shows(kRed));
  EXPECT_THAT(screen.ReadPixels().At(63, 63), Shows(kGreen));
}

/// A camera whose scene stands still keeps its picture from frame to frame, and draws it again once what it draws
/// moves, once its view turns, or when asked: never a picture that a fresh drawing would not give.
TEST_F(Drawing, AStillSceneIsDrawnAgainOnlyOnceSomethingInItHasMoved) {
  camera.stillScene = true;
  MeshRenderer& tile = AddTile({0, 0, 0.5f}, 0.3f, kRed);
  int drawings = 0;
  camera.onDrawn.Append(Unowned([&drawings](RenderTexture&) { ++drawings; }));
  RenderTexture screen(kSide, kSide);
  const auto frame = [&] {
    DrawCameras(screen);
    return drawings;
  };
  // Reads the target as the last frame left it. Seen would draw the camera first, and so hide a
  // picture that was kept too long.
  const auto shows = [&](Vec3 point) {
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    return camera.target->ReadPixels().At(FloorToInt(pixel.x), FloorToInt(kSide - pixel.y));
  };
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(frame(), 1) << "nothing moved";
  tile.GetNode().SetPosition({-0.5f, 0, -0.5f});
  EXPECT_EQ(frame(), 2);
  EXPECT_THAT(shows({-0.5f, 0, -0.5f}), Shows(kRed));
  EXPECT_THAT(shows({0, 0, 0.5f}), Shows(kClear)) << "the picture from before the move was kept";
  camera.GetNode().SetLocalRotation(Euler(90, 10, 0));
  EXPECT_EQ(frame(), 3);
  EXPECT_EQ(frame(), 3);
  camera.Redraw();
  EXPECT_EQ(frame(), 4);
  Node::Create("Sparks").Add<ParticleSystem>();
  EXPECT_EQ(frame(), 5) << "particles move by themselves";
  EXPECT_EQ(frame(), 6);
}

/// Behind a scene that covers part of its picture, a still backdrop is laid down again only where the scene was or
/// is: whatever moves, appears, goes or changes behind it, the picture is the one that a fresh drawing gives.
TEST_F(Drawing, ASceneOverAStillBackdropIsThePictureThatAFreshDrawingGives) {
  const int usualLevel = QualitySettings::Level();
  QualitySettings::SetLevel(std::ssize(QualitySettings::Levels()) - 1);  // Smoothed, as the camera mode draws.
  auto& room = Node::Create("Room").Add<Camera>();
  room.order = -1;
  room.layers = {};
  room.background = kGreen;
  room.stillScene = true;
  room.target = std::make_shared<RenderTexture>(kSide, kSide);
  camera.backdrop = room.target;
  MeshRenderer& tile = AddTile({0.5f, 0, 0.5f}, 0.2f, kRed);
  RenderTexture screen(kSide, kSide), fresh(kSide, kSide);
  const auto expectFresh = [&](const char* after) {
    DrawCameras(screen);
    // Drawn into another texture than the camera's own, this is the picture to match. The pixels
    // must be equal to the last bit, with no tolerance for seams at the edge of what was laid down
    // again.
    camera.Draw(fresh);
    EXPECT_EQ(camera.target->ReadPixels().pixels, fresh.ReadPixels().pixels) << after;
  };
  expectFresh("the first drawing");
  expectFresh("nothing changed");
  tile.GetNode().SetPosition({-0.5f, 0, -0.5f});
  expectFresh("the tile moved across the picture");
  AddTile({0.6f, 0, -0.6f}, 0.1f, {1, 1, 0, 1});
  room.background = {0, 0, 1, 1};
  expectFresh("a tile came and the backdrop changed");
  tile.SetEnabled(false);
  expectFresh("the tile went");
  QualitySettings::SetLevel(usualLevel);
}

/// A picture made after one that was let go often takes its memory, as a video's does when the next video starts.
/// What a camera kept of the old one, its scene held or its backdrop laid down, is nothing to the new one.
TEST_F(Drawing, ANewPictureInTheMemoryOfOneLetGoIsDrawnWhole) {
  auto& room = Node::Create("Room").Add<Camera>();
  room.order = -1;
  room.layers = {};
  room.background = kGreen;
  room.stillScene = true;
  AddTile({0.5f, 0, 0.5f}, 0.2f, kRed);
  std::optional<RenderTexture> roomPicture, scenePicture;
  // Destroys the old picture and builds the new one in the optional's own storage, thus at the
  // same address, so a camera that knew its picture by address would take it for the old. The
  // optional keeps the ownership, hence the pointer's empty deleter.
  const auto makeAnew = [](std::optional<RenderTexture>& memory) {
    memory.reset();
    memory.emplace(kSide, kSide);
    return std::shared_ptr<RenderTexture>(&*memory, [](RenderTexture*) {});
  };
  RenderTexture screen(kSide, kSide), fresh(kSide, kSide);
  // Reading the room's picture would make it new to the scene too, so it is read only where it was made anew.
  for (const std::string anew : {"both", "neither", "the scene's", "the room's"}) {
    // The first pass makes both, as there is none yet; the second makes neither, so that the
    // cameras have kept what they can before a single one is replaced.
    const bool scene = anew == "both" || anew == "the scene's", backdrop = anew == "both" || anew == "the room's";
    if (scene) camera.target = makeAnew(scenePicture);
    if (backdrop) camera.backdrop = room.target = makeAnew(roomPicture);
    DrawCameras(screen);
    camera.Draw(fresh);
    if (backdrop) {
      EXPECT_THAT(room.target->ReadPixels().pixels, testing::Each(Shows(kGreen))) << "made anew: " << anew;
    }
    EXPECT_EQ(camera.target->ReadPixels().pixels, fresh.ReadPixels().pixels) << "made anew: " << anew;
  }
}

/// A camera that draws straight onto the screen keeps what stands still in its view as a picture with its depth, and
/// draws only what moves over it: whatever passes under or through what stands still, stops, moves or changes, the
/// screen shows the picture that a fresh drawing gives.
TEST_F(Drawing, WhatMovesOverAStillPictureIsThePictureThatAFreshDrawingGives) {
  camera.target = nullptr;
  camera.background = kGreen;
  AddTile({0, 0, 0}, 2, kWhite);
  MeshRenderer& roof = AddTile({0.4f, 0.5f, 0.4f}, 0.15f, kRed);
  AddTile({-0.4f, 0.5f, -0.4f}, 0.15f, {0, 0, 1, 0.5f}, "Transparent");  // Glass, which blends over what lies behind.
  const AssetBundle bundle = OneBonePet(Tile(0.1f));
  Node& hips = *Instantiate(**bundle.Load<Template>("Pet")).Search("Hips");
  hips.SetPosition({0, 0.25f, 0});
  MeshRenderer& box = AddTile({0, 0.3f, 0}, 0.05f, {1, 1, 0, 1});
  RenderTexture screen(kSide, kSide), fresh(kSide, kSide);
  bool boxMoves = true;
  // The remainder by 5 runs 1, 2, 3, 4, 0, which puts the box at x 0.3, 0.4, 0.5, 0.6 and 0.2,
  // while the roof above covers 0.25 to 0.55.
  int frames = 0;
  const auto expectFresh = [&](const std::string& after) {
    for (const char* when : {" at once", " a frame later", " two frames later"}) {
      StepFrame();
      // In and out from under what the body passes under.
      if (boxMoves) box.GetNode().SetPosition({0.2f + 0.1f * static_cast<float>(++frames % 5), 0.3f, 0.4f});
      DrawCameras(screen);
      // A camera made for this frame has kept nothing from earlier ones. It is disabled so that
      // DrawCameras passes it by, yet Draw still works when called directly.
      Camera& twin = Node::Create("Fresh").Add<Camera>();
      twin.SetEnabled(false);
      twin.fieldOfView = camera.fieldOfView;
      twin.background = camera.background;
      twin.GetNode().SetLocalPose(camera.GetNode().Position(), camera.GetNode().Rotation(), Vec3(1));
      twin.Draw(fresh);
      EXPECT_EQ(screen.ReadPixels().pixels, fresh.ReadPixels().pixels) << after << when;
    }
  };
  expectFresh("the first frames");
  for (const Vec3& place : {Vec3(0.25f, 0.4f, 0.4f), Vec3(-0.4f, 0.25f, -0.4f), Vec3(0.6f, 0.25f, -0.6f)}) {
    hips.SetPosition(place);
    expectFresh(Format("the body at {0}, {1}, the box moving", place.x, place.z));
  }
  boxMoves = false;
  expectFresh("the box stopped");
  roof.GetNode().SetPosition({0.2f, 0.5f, 0.5f});
  expectFresh("what the body was under moved");
  roof.OwnMaterial()->SetColor({1, 0, 1, 1});
  expectFresh("what the body was under changed its colour");
  camera.GetNode().SetLocalRotation(Euler(90, 10, 0));
  expectFresh("the camera turned");
  box.SetEnabled(false);
  roof.SetEnabled(false);
  expectFresh("the box and what the body was under went");
}

TEST_F(Drawing, ASmallerPictureAfterALargerOneIsSmoothedAsIfItWereAlone) {
  const int usualLevel = QualitySettings::Level();
  QualitySettings::SetLevel(std::ssize(QualitySettings::Levels()) - 1);  // The top step smooths every edge.
  // A tile whose slanted edges the smoothing softens, and which reaches the picture's top and right edges.
  AddTile({0.7f, 0, 0.7f}, 0.5f, kRed).GetNode().SetLocalRotation(Euler(0, 30, 0));
  // 64, then 128 by 96, then 64 again: surfaces grown for the larger picture would leave the last
  // one just a part of them, and nothing may bleed in from the rest.
  RenderTexture alone(kSide, kSide), larger(2 * kSide, 3 * kSide / 2), after(kSide, kSide);
  camera.Draw(alone);
  camera.Draw(larger);
  camera.Draw(after);
  const std::vector<Pixel> seen = alone.ReadPixels().pixels;
  EXPECT_EQ(after.ReadPixels().pixels, seen);
  EXPECT_TRUE(std::ranges::any_of(seen, [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; })) << "no edge is soft";
  EXPECT_THAT(after.ReadPixels().At(kSide - 1, 0), Shows(kRed)) << "the corner is not in the picture";
  QualitySettings::SetLevel(usualLevel);
}

TEST_F(Drawing, DitherKeepsItsShareOfPixelsAndEffectsFollowInOrder) {
  const auto materialOf = [](const char* text) {
    return std::make_shared<Material>(Shader::Create(*ShaderSource::Parse(text)));
  };
  // The shader keeps a quarter of the pixels, and the tile of 4 metres fills the view, so 64 * 64
  // / 4 = 1024 blue pixels are due.
  AddTile({}, 2, kWhite).SetMaterial(materialOf(R"(#vertex
    void main() { gl_Position = uViewProjection * vec4(WorldPosition(), 1); }
    #fragment
    void main() { Dither(.25); fragColor = vec4(0, 0, 1, 1); })"));
  // Taking the channels as brga turns blue (0, 0, 1) into red (1, 0, 0), and red into green (0, 1,
  // 0). Green therefore proves that both effects ran, the second on the result of the first; one
  // alone would leave red.
  camera.effects = {materialOf(R"(#property texture _MainTex
    #fragment
    void main() { fragColor = texture(_MainTex, screenUv).brga; })")};
  camera.effects.push_back(camera.effects.front());
  camera.Draw(*camera.target);
  EXPECT_NEAR(std::ranges::count(camera.target->ReadPixels().pixels, Pixel::From(kGreen)), kSide * kSide / 4, kSide);
}

TEST(Camera, HiddenByTheInterfaceItDrawsNothingButReadiesItsPicturesAFewAFrame) {
  RequireGraphics();
  Node::Create("Camera").Add<Camera>();
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 2; ++i) {
    auto& renderer = Node::Create("Tile").Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(Tile(1)));
    renderer.SetMaterial(Material::Standard("Unlit"));
    pictures.push_back(std::make_shared<Texture>(Image(1024, 1024, Pixel::From(kRed))));
    renderer.OwnMaterial()->SetTexture(Material::kMainTexture, pictures.back());
  }
  const auto prepared = [&] {
    return std::ranges::count_if(pictures,
                                 [](const auto& picture) { return picture->IsPrepared(Texture::Use::Surface); });
  };
  RenderTexture screen(kSide, kSide);
  DrawCamerasIntoTargets(screen);
  EXPECT_EQ(prepared(), 1);
  DrawCamerasIntoTargets(screen);
  EXPECT_EQ(prepared(), 2);
  EXPECT_THAT(screen.ReadPixels().At(kSide / 2, kSide / 2), Shows(Color(0, 0, 0, 1)));
}

TEST(Camera, HiddenItDrawsAheadOnlyForMaterialsThatItHasNotDrawnAheadBefore) {
  RequireGraphics();
  Camera& camera = Node::Create("Camera").Add<Camera>();
  const auto tile = [](const char* shader) -> Node& {
    auto& renderer = Node::Create("Tile").Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(Tile(1)));
    renderer.SetMaterial(Material::Standard(shader));
    return renderer.GetNode();
  };
  Node& unlit = tile("Unlit");
  RenderTexture screen(kSide, kSide);
  // True tells that something new was drawn ahead, so a second call with the same materials
  // answers false.
  EXPECT_TRUE(camera.DrawAhead(screen));
  EXPECT_FALSE(camera.DrawAhead(screen)) << "nothing new";
  tile("Lit");
  EXPECT_TRUE(camera.DrawAhead(screen)) << "a material came";
  unlit.SetActive(false);
  EXPECT_FALSE(camera.DrawAhead(screen)) << "one went";
  // The frames behind the interface do it, and leave the screen as black as ever.
  tile("Unlit");
  DrawCamerasIntoTargets(screen);
  EXPECT_FALSE(camera.DrawAhead(screen));
  EXPECT_THAT(screen.ReadPixels().At(kSide / 2, kSide / 2), Shows(Color(0, 0, 0, 1)));
}

TEST(Camera, HiddenItDrawsAheadWhatIsNotShownYetAsItWillBeDrawnAndStillShowsNothing) {
  RequireGraphics();
  Camera& camera = Node::Create("Camera").Add<Camera>();
  camera.GetNode().SetLocalPose(kUp, Euler(90, 0, 0), Vec3(1));  // Down on the origin.
  const auto tile = [] {
    auto& renderer = Node::Create("Tile").Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(Tile(1)));
    renderer.SetMaterial(Material::Standard("Unlit"));
    return Ref<Renderer>(renderer);
  };
  const AssetBundle bundle = OneBonePet(Tile(1));
  std::shared_ptr<Template> pet;
  // Each brings a material of its own, drawn by itself: the driver takes pixels only if the drawing ahead reached it.
  const std::pair<const char*, std::function<Ref<Node>()>> cases[] = {
      {"on an inactive node",
       [&] {
         const Ref<Renderer> renderer = tile();
         renderer->GetNode().SetActive(false);
         return Ref(renderer->GetNode());
       }},
      {"disabled",
       [&] {
         const Ref<Renderer> renderer = tile();
         renderer->SetEnabled(false);
         return Ref(renderer->GetNode());
       }},
      {"a posed body in a template that is loaded",
       [&] {
         // No node is made. The template in pet is enough to have its renderer drawn ahead, and
         // the outer variable keeps it loaded until the case ends.
         pet = *bundle.Load<Template>("Pet");
         return Ref<Node>();
       }},
      {"particles that have not flown", [] { return Ref(Node::Create("Sparks").Add<ParticleSystem>().GetNode()); }},
  };
  RenderTexture screen(kSide, kSide);
  GLuint query = 0;
  glGenQueries(1, &query);
  for (const auto& [what, make] : cases) {
    const Ref<Node> made = make();
    // Records whether any sample passed between begin and end, so it tells that the drawing
    // reached the driver and covered pixels, which the return value alone does not. Asking for
    // GL_QUERY_RESULT waits until the answer is there.
    glBeginQuery(GL_ANY_SAMPLES_PASSED, query);
    EXPECT_TRUE(camera.DrawAhead(screen)) << what;
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    GLuint drawn = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &drawn);
    EXPECT_TRUE(drawn) << what;
    if (made) DestroyImmediate(made);
    pet.reset();
  }
  glDeleteQueries(1, &query);
  const Ref<Renderer> last = tile();
  last->GetNode().SetActive(false);
  DrawCamerasIntoTargets(screen);
  EXPECT_THAT(screen.ReadPixels().At(kSide / 2, kSide / 2), Shows(Color(0, 0, 0, 1)));
  // Gone, though its memory is not freed yet, and nothing made since.
  DestroyImmediate(Ref(last->GetNode()));
  DrawCamerasIntoTargets(screen);
  EXPECT_THAT(screen.ReadPixels().At(kSide / 2, kSide / 2), Shows(Color(0, 0, 0, 1)));
}

TEST(Frame, HiddenByTheInterfaceItReadiesTheSpritesLoadedMeanwhileAFewAFrame) {
  RequireGraphics();
  Node::Create("Camera").Add<Camera>();
  BundleContents contents{.name = "menu"};
  for (const char* name : {"Gone", "Icon", "Page"}) {
    contents.files[std::string(name) + ".webp"] = std::make_shared<Bytes>(EncodeWebp(Image(1024, 1024)));
  }
  const AssetBundle bundle(std::move(contents));
  // The returned sprite is dropped at once, so Gone is loaded but no longer held, and must not use
  // up a frame's share.
  std::ignore = bundle.Load<Sprite>("Gone");
  const std::shared_ptr<Sprite> icon = *bundle.Load<Sprite>("Icon"), page = *bundle.Load<Sprite>("Page");
  const auto prepared = [&] {
    return std::ranges::count_if(std::array{icon, page},
                                 [](const auto& sprite) { return sprite->texture->IsPrepared(Texture::Use::Flat); });
  };
  RenderTexture screen(kSide, kSide);
  DrawCamerasIntoTargets(screen);
  EXPECT_EQ(prepared(), 0) << "the frame that loaded them has its hands full";
  support::RunFrames(1);
  DrawCameras(screen);
  EXPECT_EQ(prepared(), 0) << "the screen draws what it shows, and only that";
  DrawCamerasIntoTargets(screen);
  EXPECT_EQ(prepared(), 1) << "the one let go takes nothing";
  DrawCamerasIntoTargets(screen);
  EXPECT_EQ(prepared(), 2);
}

TEST(FullScreenPass, WaitsUntilItsPictureIsNeeded) {
  const AssetBundle bundle = support::TextBundle("masks", {{"Product.shader", R"(
    #property texture tex0 white
    #property texture tex1 white
    #fragment
    void main() { fragColor = texture(tex0, screenUv) * texture(tex1, screenUv); })"}});
  Image mask(1, 2, Pixel::From(kRed));
  mask.At(0, 1) = Pixel::From(kGreen);
  Material material(*bundle.Load<Shader>("Product"));
  material.SetTexture("tex0", std::make_shared<Texture>(mask));
  RenderTexture product(1, 2);
  product.Compute(material);
  // The pass was only noted by Compute. It must have kept the texture as it was then, as the
  // material no longer holds it when the picture is made.
  material.SetTexture("tex0", nullptr);
  // glGetString gives null while no context is current, which shows that Compute has not called
  // for graphics. This holds only if nothing earlier in the same process made a context current.
  EXPECT_EQ(glGetString(GL_VERSION), nullptr);
  EXPECT_EQ(product.ReadPixels().pixels, mask.pixels);
}

TEST(Shader, ASwitchDoesItsWorkOnlyWhileItIsOn) {
  const AssetBundle bundle = support::TextBundle("switches", {{"Glow.shader", R"(
    #property float _Glow 0 switch
    #fragment
    void main() {
    #ifdef HAS_Glow
      fragColor = vec4(_Glow, 0, 0, 1);
    #else
      fragColor = vec4(0, 1, 0, 1);
    #endif
    })"},
                                                              {"Odd.shader", "#property texture _Mask white switch"}});
  Material material(*bundle.Load<Shader>("Glow"));
  RenderTexture picture(1, 1);
  // The value 0 leaves HAS_Glow undefined and 1 defines it; the return to 0 checks that the
  // material goes back to the first program.
  for (const auto& [glow, shown] : {std::pair{0.0f, kGreen}, {1.0f, kRed}, {0.0f, kGreen}}) {
    material.SetFloat("_Glow", glow);
    picture.Compute(material);
    EXPECT_THAT(picture.ReadPixels().At(0, 0), Shows(shown)) << glow;
  }
  EXPECT_THAT(bundle.Load<Shader>("Odd").Message(), testing::HasSubstr("switch"));
}

TEST(Shader, OneLoadedAgainDrawsWithTheProgramsBuiltForItBefore) {
  RequireGraphics();
  constexpr const char* kText = "#fragment\nvoid main() { fragColor = vec4(1); }";
  std::shared_ptr<Shader> first = Shader::Create(*ShaderSource::Parse(kText));
  const Program* const program = first->ProgramFor({});
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(Shader::Create(*ShaderSource::Parse(kText))->ProgramFor({}), program) << "beside it";
  // The last shader with this text goes here, as the one made beside it was a temporary. The
  // program must outlive it, or the pointer compared below would mean nothing.
  first.reset();
  const std::shared_ptr<Shader> again = Shader::Create(*ShaderSource::Parse(kText));
  EXPECT_EQ(again->ProgramFor({}), program) << "once it was let go";
  EXPECT_NE(again->ProgramFor({.skinned = true}), program);
  EXPECT_NE(Shader::Create(*ShaderSource::Parse("#fragment\nvoid main() { fragColor = vec4(0); }"))->ProgramFor({}),
            program);
}

TEST(Texture, APictureThatOnlyTheDriverKeepsComesBackWholeForAnEdit) {
  Image picture(3, 2);
  for (int i = 0; i < 6; ++i) {
    // The fifth pixel has a red of 160 and an alpha of 3. Premultiplied in 8 bits the red becomes
    // 2, and divided back 170, so a picture restored from premultiplied pixels would not match.
    const auto step = static_cast<std::uint8_t>(i);
    // Nearly clear pixels lose their colour when premultiplied.
    picture.pixels[i] = {static_cast<std::uint8_t>(40 * step), static_cast<std::uint8_t>(250 - 30 * step),
                         static_cast<std::uint8_t>(7 * step), static_cast<std::uint8_t>(i == 4 ? 3 : 255 - 50 * i)};
  }
  const auto file = std::make_shared<const Bytes>(EncodePng(picture));
  using enum Texture::Use;
  const struct {
    const char* what;
    bool decoded;
    std::vector<Texture::Use> uses;
    // Expected after the uses. Pixels can leave memory if a straight copy is in the driver or the
    // file is there to decode again; a picture made in memory and drawn just flat has neither.
    bool keepsPixels;
  } cases[] = {
      {"made in memory and drawn on a surface", false, {Surface}, false},
      {"made in memory and drawn flat, which has no straight copy", false, {Flat}, true},
      {"decoded and drawn flat", true, {Flat}, false},
      {"decoded and drawn flat, then on a surface", true, {Flat, Surface}, false},
      {"decoded and drawn on a surface, then flat", true, {Surface, Flat}, false},
  };
  RequireGraphics();
  for (const auto& [what, decoded, uses, keepsPixels] : cases) {
    SCOPED_TRACE(what);
    const std::shared_ptr<Texture> texture = decoded ? *Texture::Decode(file) : std::make_shared<Texture>(picture);
    for (const Texture::Use use : uses) texture->Prepare(use);
    EXPECT_EQ(texture->KeepsPixels(), keepsPixels);
    EXPECT_EQ(texture->Edit().pixels, picture.pixels);
  }
}

TEST(TriangleBatch, ClipsFromTheLowerLeftAndBlendsInOrder) {
  const auto cover = [](Color color) {
    const Pixel pixel = Pixel::From(color);
    return std::array<FlatVertex, 4>{
        {{{0, 0}, {}, pixel}, {{4, 0}, {}, pixel}, {{4, 4}, {}, pixel}, {{0, 4}, {}, pixel}}};
  };
  TriangleBatch batch;
  batch.AddQuad(nullptr, cover(kRed));
  batch.SetClip({0, 0}, {2, 2});
  batch.AddQuad(nullptr, cover({0, 1, 0, 0.5f}));
  RenderTexture target(4, 4);
  batch.Draw(target);
  // Image rows count from the top, so (0, 3) is the lower left pixel, inside the clip: half green
  // over red gives (0.5, 0.5, 0). The upper left at (0, 0) stays red.
  EXPECT_THAT(target.ReadPixels().At(0, 3), Shows(Color(0.5f, 0.5f, 0, 1)));
  EXPECT_THAT(target.ReadPixels().At(0, 0), Shows(kRed));
}

TEST(TriangleBatch, DrawingEveryKindOutOfSightLeavesEveryTargetAsItWas) {
  const auto draw = [](RenderTexture& target) {
    const Pixel half = Pixel::From(Color(0, 1, 0, 0.5f));
    const FlatVertex corners[] = {{{0, 0}, {}, half}, {{4, 0}, {}, half}, {{4, 2}, {}, half}, {{0, 2}, {}, half}};
    TriangleBatch batch;
    batch.AddQuad(nullptr, corners);
    batch.Draw(target);
    return target.ReadPixels().pixels;
  };
  RenderTexture before(4, 4), after(4, 4), screen(4, 4);
  const std::vector<Pixel> drawn = draw(before);
  // This stays bound while DrawEveryKind runs, which must neither mark it nor upset the state that
  // the next batch relies on.
  screen.BindAsTarget(/*withDepth=*/true);
  screen.Clear(kRed);
  TriangleBatch::DrawEveryKind();
  EXPECT_EQ(draw(after), drawn);
  EXPECT_EQ(screen.ReadPixels().pixels, std::vector<Pixel>(16, Pixel::From(kRed)));
}

TEST(Material, AMisspeltOneIsRefusedByName) {
  // Each text is paired with what the refusal must name: a property the shader lacks, a texture
  // that is nowhere, a faulty line in the shader it uses, and the missing shader entry.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shader": "Lit", "properties": {"_Glos": 1}})", "_Glos"},
      {R"({"shader": "Lit", "properties": {"_MainTex": "Gone"}})", "Gone"},
      {R"({"shader": "Odd"})", "#blend sideways"},
      {R"({})", "shader"}};
  for (const auto& [text, named] : cases) {
    const AssetBundle bundle = support::TextBundle("b", {{"M.material.json", text}, {"Odd.shader", "#blend sideways"}});
    EXPECT_THAT(bundle.Load<Material>("M").Message(), testing::HasSubstr(named));
  }
}

TEST(ParticleSystem, PlaysOutBeforeItCountsAsStoppedAndCanTakeItsNodeAlong) {
  const AssetBundle bundle = support::TextBundle("effects", {{"Puff.template.json", R"({
    "ParticleSystem": {"loop": true, "rate": 20, "lifetime": 0.5, "destroyWhenDone": true},
    "children": [{"name": "Sparks", "ParticleSystem": {"loop": true, "burst": 3, "duration": 0.1, "lifetime": 0.2}}]})"}});
  const Ref<Node> puff = Instantiate(**bundle.Load<Template>("Puff"));
  const Ref<ParticleSystem> system = puff->Get<ParticleSystem>();
  support::RunSeconds(3);
  // 20 particles a second that live 0.5 seconds each make 10 at a time.
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
  system->Stop();
  support::RunSeconds(0.3f);
  // 0.3 seconds after the stop, particles with a life of 0.5 are still flying, while the child's,
  // with 0.2, are gone. Stop was called on the parent alone, so it reaches the children too.
  EXPECT_FALSE(system->IsStopped());
  EXPECT_TRUE(puff->Child(0).Get<ParticleSystem>()->IsStopped());
  support::RunSeconds(0.3f);
  // 0.6 seconds have passed, more than the life of the last particle, so destroyWhenDone has taken
  // the node and the Ref turned false.
  EXPECT_FALSE(puff);
}

}  // namespace
}  // namespace engine
