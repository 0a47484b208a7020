/*
 * Draws what one camera sees. RenderCamera drops renderers that are out of view, too small or
 * behind walls, turns the rest into draw items with their lamps and level of detail, and sorts
 * these into opaque and transparent. The opaque items go first, then outlines, sky and blob
 * shadows, then the transparent ones singly from far to near, and last the world UI and particles.
 * SurfaceVariant picks the shader program for an item, and DrawItems sends that program's uniforms
 * again only when the program changes. The passes share GL state, so they put depth writes,
 * blending and culling back for the next.
 */
#include "engine/render/RenderImpl.hpp"
#include "engine/render/RenderRegistry.hpp"
#include "engine/render/RoomSight.hpp"
#include "engine/render/UiBatch.hpp"
#include "engine/render/WallSight.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace kv {

namespace {

// A queue of 2500 or more also moves an opaque material here: it is then sorted with the
// transparent ones, yet BlendOf still has it drawn unblended and with depth writes.
bool IsTransparent(const Material& m) {
    return m.shader == ShaderKind::Ghost || m.blend == BlendMode::Transparent || m.blend == BlendMode::Additive ||
           m.renderQueue >= 2500;
}

// The nearest few lamps whose reach touches the object's box light it; the rest cost nothing. A
// lamp in a room lights only what stands in that room, and a lamp outdoors only what stands outdoors.
void PickLamps(const Renderer& r, const Bounds& b, const FrameLighting& lit, DrawItem& item) {
    std::array<float, 4> dist{};
    item.lampCount = 0;
    int room = -2;  // worked out once some lamp is in reach
    for (std::size_t k = 0; k < lit.lamps.size(); ++k) {
        const Light* l = lit.lamps[k];
        const Vector3 p = l->transform().position();
        // Measured to the nearest point of the box, so it is 0 for a lamp inside the box.
        const float d = glm::distance(p, glm::clamp(p, b.min(), b.max()));
        if (d >= l->range) continue;
        if (room == -2) {
            room = r.outdoors ? -1 : RoomAt(lit.rooms, b.center);
            if (room >= 0) item.fill = lit.rooms[static_cast<std::size_t>(room)].fill;
        }
        if (lit.lampRooms[k] != room) continue;
        // Keeps the list sorted, nearest first, with at most four. If it holds 1, 3, 5 and 7 and a
        // lamp at 2 comes, it takes place 1, the others move up and 7 drops out. At equal distance
        // the earlier lamp stays ahead.
        int at = item.lampCount;
        while (at > 0 && dist[static_cast<std::size_t>(at - 1)] > d) --at;
        if (at >= 4) continue;
        for (int i = std::min(item.lampCount, 3); i > at; --i) {
            dist[static_cast<std::size_t>(i)] = dist[static_cast<std::size_t>(i - 1)];
            item.lamps[static_cast<std::size_t>(i)] = item.lamps[static_cast<std::size_t>(i - 1)];
        }
        dist[static_cast<std::size_t>(at)] = d;
        item.lamps[static_cast<std::size_t>(at)] = l;
        item.lampCount = std::min(item.lampCount + 1, 4);
    }
    // Stays 0 when no lamp was picked, so lampCount has to be tested before this is used.
    item.lampNear = dist[0];
    item.spotLamps = false;
    for (int i = 0; i < item.lampCount; ++i)
        item.spotLamps |= item.lamps[static_cast<std::size_t>(i)]->type == LightType::Spot;
}

// Light sampled at the vertices and blended between them is off by about (edge / distance)^2 / 8
// of the lamp's light at most: under a hundredth here, which the eye does not see.
bool LampsFitVertices(const DrawItem& it, const Matrix4& model) {
    constexpr float kEdgePerDistance = 0.3f;
    if (it.spotLamps) return false;
    // With the nearest lamp 2 m off, edges up to 0.6 m pass. A lamp inside the box gives 0, so any
    // mesh with real edges is then lit per pixel.
    return it.mesh->longestEdge * LargestScale(model) <= kEdgePerDistance * it.lampNear;
}

Vector3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// The ground a thing's blob shadow darkens, with the thing itself.
Bounds WithBlob(const Bounds& b) {
    Bounds blob = b;
    const float rad = BlobRadius(b);
    // Only the ground plane grows; the height stays. A blob is drawn only for a renderer that
    // passed the hiding tests, so testing the bare box would lose blobs that still show beside a
    // wall.
    blob.extents = glm::max(b.extents, Vector3(rad, 0, rad));
    return blob;
}

}  // namespace

// Half sizes of 0.5 and 0.3 give 0.5 * 1.6 + 0.1 = 0.9. WithBlob and DrawBlobs both use this, so
// the tested box covers the drawn quad.
float BlobRadius(const Bounds& b) { return std::max(b.extents.x, b.extents.z) * 1.6f + 0.1f; }

float LargestScale(const Matrix4& m) {
    // The first three columns are the model's axes in the world, and their lengths are its scales.
    return std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
}

bool RoomBox::Contains(const Vector3& p) const {
    const Vector3 local = glm::abs(Vector3(toLocal * Vector4(p, 1.0f)));
    return local.x <= half.x && local.y <= half.y && local.z <= half.z;
}

// The first room that holds the point wins where rooms overlap; -1 means outdoors, and PickLamps
// compares it with the lamps' rooms as such.
int RoomAt(const std::vector<RoomBox>& rooms, const Vector3& p) {
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].Contains(p)) return static_cast<int>(i);
    return -1;
}

CameraView MakeView(const Camera& c) {
    CameraView v;
    v.camera = &c;
    v.view = c.viewMatrix();
    v.proj = c.projectionMatrix();
    v.viewProj = v.proj * v.view;
    v.position = c.transform().position();
    v.forward = c.transform().forward();
    const Matrix4& m = v.viewProj;
    // The matrix is indexed by column first, so a row has to be gathered across the four columns.
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // A point is in view when its clip x, y and z lie between -w and w, and each sum or difference
    // is one of these six tests. The normals point inwards and are not of unit length, which
    // Visible does not need.
    v.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    if (!c.orthographic)
        v.pixelsPerMetre = c.pixelRect().height / (2.0f * std::tan(c.fieldOfView * 0.5f * math::Deg2Rad));
    return v;
}

bool CameraView::TooSmall(const Bounds& b, Vector2 fog) const {
    // Under this many pixels across, counted at the contrast fog leaves, a thing is not missed.
    constexpr float kMinPixels = 2.5f;
    if (pixelsPerMetre <= 0) return false;
    const float radius = glm::length(b.extents);
    // To the near side of the sphere around the box; with the eye inside that sphere the thing is
    // never too small.
    const float d = glm::distance(b.center, position) - radius;
    if (d <= 0) return false;
    // Full contrast up to fog.x metres, then falling by fog.y per metre. At 0 the thing is wholly
    // fogged and gets dropped at any size.
    const float contrast = 1.0f - math::Clamp01((d - fog.x) * fog.y);
    // Both sides are multiplied by the distance, which saves a division. A radius of 0.02 m at 624
    // pixels per metre is dropped beyond about 10 m when there is no fog.
    return 2.0f * radius * pixelsPerMetre * contrast < kMinPixels * d;
}

// Walks the chain of coarser meshes and stops at the first step that loses too much, without
// looking past it. The result refers into the chain, so it lives no longer than the mesh passed
// in.
const MeshRef& CoarsestWithin(const MeshRef& mesh, float detail) {
    const MeshRef* m = &mesh;
    while ((*m)->coarse && (*m)->coarseDetail < detail) m = &(*m)->coarse;
    return *m;
}

const MeshRef& CameraView::Lod(const MeshRef& mesh, const Bounds& b, const Matrix4& model) const {
    // Under this, a bevel or a facet that is there or not only moves an edge by a pixel's width:
    // side by side, pictures of the full cafe differ in single-pixel lines at silhouettes.
    constexpr float kDetailPixels = 1.5f;
    if (pixelsPerMetre <= 0 || !mesh->coarse) return mesh;
    const float d = glm::distance(position, glm::clamp(position, b.min(), b.max()));
    // The detail is given in the mesh's own units, hence the division by the scale. At 10 m, scale
    // 1 and 624 pixels per metre it is 1.5 * 10 / 624, about 0.024. With the eye inside the box it
    // is 0, which keeps the full mesh.
    return CoarsestWithin(mesh, kDetailPixels * d / (LargestScale(model) * pixelsPerMetre));
}

bool CameraView::Visible(const Bounds& b) const {
    for (const Vector4& p : planes) {
        Vector3 n(p);
        // Even the box's furthest corner along the normal is behind this plane. A box outside near
        // a corner of the view may pass all six planes, which costs a draw but never loses a
        // visible thing.
        if (glm::dot(n, b.center) + p.w < -glm::dot(glm::abs(n), b.extents)) return false;
    }
    return true;
}

// The slot's override wins over the material's texture. Null when neither has one, and DrawItems
// then takes the untextured variant.
TextureRef SurfaceTexture(const DrawItem& it) {
    TextureRef tex =
        it.renderer->propertyBlock(static_cast<std::size_t>(it.submesh)).GetTexture(MaterialProperty::MainTexture);
    return tex ? tex : it.material->mainTexture;
}

// The flags together are the index into the surface programs and their uniforms. Ghost returns
// early, so it never gets light, shadow, cutout or fog flags.
int SurfaceVariant(const DrawItem& it, const FrameLighting& lit, bool textured) {
    const Material& m = *it.material;
    int flags = textured ? kSurfaceTextured : 0;
    if (m.shader == ShaderKind::Ghost) return flags | kSurfaceGhost;
    if (m.shader != ShaderKind::Unlit) flags |= kSurfaceLit;
    if (m.blend == BlendMode::Cutout) flags |= kSurfaceCutout;
    if ((flags & kSurfaceLit) && lit.shadows && it.renderer->receiveShadows) flags |= kSurfaceShadows;
    // Lamps stay per pixel where their pools and cones are smaller than the faces they light.
    const bool perPixel =
        (flags & kSurfaceLit) && it.lampCount > 0 && !LampsFitVertices(it, it.renderer->transform().localToWorld());
    // The variant without fog exists only together with the lean one, so a surface with lamps per
    // pixel keeps its fog even when it is clear of it.
    if (!perPixel) flags |= kSurfaceLean | (it.clearOfFog ? kSurfaceNoFog : 0);
    return flags;
}

SurfaceBlend BlendOf(const Material& m) {
    // Tested before Ghost, so a ghost material set to additive is drawn additively.
    if (m.blend == BlendMode::Additive) return SurfaceBlend::Additive;
    if (m.shader == ShaderKind::Ghost || m.blend == BlendMode::Transparent) return SurfaceBlend::Alpha;
    return SurfaceBlend::None;
}

// Looks the locations up by name once for a program, so that DrawItems need not do so for each
// item. A variant may lack some of them; GL ignores writes to location -1.
void SurfaceUniforms::Find(gl::Program& p) {
    viewProj = p.Uniform("uViewProj");
    camPos = p.Uniform("uCamPos");
    fogColor = p.Uniform("uFogColor");
    fog = p.Uniform("uFog");
    sunDir = p.Uniform("uSunDir");
    sunColor = p.Uniform("uSunColor");
    ambSky = p.Uniform("uAmbSky");
    ambEquator = p.Uniform("uAmbEquator");
    ambGround = p.Uniform("uAmbGround");
    shadowMat = p.Uniform("uShadowMat");
    model = p.Uniform("uModel");
    normalMat = p.Uniform("uNormalMat");
    texST = p.Uniform("uTexST");
    color = p.Uniform("uColor");
    emission = p.Uniform("uEmission");
    cutoff = p.Uniform("uCutoff");
    lightCount = p.Uniform("uLightCount");
    lightPos = p.Uniform("uLightPos");
    lightColor = p.Uniform("uLightColor");
    lightSpot = p.Uniform("uLightSpot");
    fill = p.Uniform("uFill");
    sunShade = p.Uniform("uSunShade");
}

void RenderSystem::Impl::SetFogUniforms(gl::Program& p, const CameraView& v, const FrameLighting& lit) {
    glUniform3fv(p.Uniform("uCamPos"), 1, glm::value_ptr(v.position));
    glUniform3fv(p.Uniform("uFogColor"), 1, glm::value_ptr(lit.fogColor));
    glUniform2fv(p.Uniform("uFog"), 1, glm::value_ptr(lit.fog));
}

void RenderSystem::Impl::RenderCamera(const Camera& cam, const RenderSettings& s, const RenderRegistry& reg,
                                      FrameLighting& lit) {
    CameraView v = MakeView(cam);
    Rect r = cam.pixelRect();
    const GLint x = GLint(std::lround(r.x)), y = GLint(std::lround(r.y));
    // The edges are rounded, not the size, so that cameras side by side meet without a gap or
    // overlap: an edge at 100.5 becomes 101 both as the end of one and the start of the next.
    const GLsizei w = GLsizei(std::lround(r.x + r.width)) - x, h = GLsizei(std::lround(r.y + r.height)) - y;
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear obeys the write masks and the scissor box, so these must be set before it. With
    // depth writes left off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield clear = 0;
    switch (cam.clear) {
        case CameraClear::Skybox:
        case CameraClear::SolidColor: {
            Color bg = cam.clear == CameraClear::Skybox ? Color(lit.fogColor.x, lit.fogColor.y, lit.fogColor.z)
                                                        : cam.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, 1);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClear::DepthOnly:
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClear::Nothing:
            break;
    }
    if (clear) glClear(clear);

    std::vector<DrawItem> opaque, transparent;
    std::vector<Renderer*> blobs;
    // A camera that leaves out some wall layer would show no wall there, and things behind it must
    // not vanish.
    const bool drawsWalls = (cam.cullingMask.bits & s.roomWallLayers.bits) == s.roomWallLayers.bits;
    const RoomSight sight(v, reg.rooms, s.cullByRooms && drawsWalls);
    const WallSight walls(v, reg.occluders, s.cullBehindWalls);
    for (Renderer* rend : reg.renderers) {
        if (!cam.cullingMask.Contains(rend->gameObject().layer())) continue;
        const Bounds b = rend->bounds();
        if (!v.Visible(b) || v.TooSmall(b, lit.fog)) {
            ++stats->culled;
            continue;
        }
        const Bounds seen = rend->blobShadow && !lit.shadows ? WithBlob(b) : b;
        if (sight.Hides(seen, rend->outdoors)) {
            ++stats->roomCulled;
            continue;
        }
        if (walls.Hides(seen)) {
            ++stats->wallCulled;
            continue;
        }
        DrawItem base;
        base.renderer = rend;
        // Depth along the view direction rather than true distance; both sorts below go by it.
        base.distance = glm::dot(b.center - v.position, v.forward);
        // Without a shadow map, the first sun shade whose box touches this one is taken; -1 stays
        // for none. Outdoor shells are left out.
        if (!lit.shadows && !rend->outdoors)
            for (std::size_t k = 0; k < lit.sunShades.size() && base.sunShade < 0; ++k)
                if (lit.sunShades[k].second.Intersects(b)) base.sunShade = static_cast<int>(k);
        // Even the far side of the sphere around the box must lie before the fog starts: 10 m off
        // with radius 2 is clear of fog that starts at 15.
        base.clearOfFog = lit.fog.y <= 0 || glm::distance(b.center, v.position) + glm::length(b.extents) < lit.fog.x;
        if (rend->blobShadow) blobs.push_back(rend);
        if (auto* sr = dynamic_cast<SpriteRenderer*>(rend)) {
            if (!sr->sprite) continue;
            // A sprite never sorts before queue 3000, even if its material asks for less. Its item
            // keeps a null material, by which the drawing loop below tells it from a mesh.
            base.queue = sr->sharedMaterial() ? std::max(sr->sharedMaterial()->renderQueue, 3000) : 3000;
            base.sortingOrder = sr->sortingOrder;
            transparent.push_back(base);
            continue;
        }
        auto* mr = dynamic_cast<MeshRenderer*>(rend);
        MeshFilter* f = mr ? mr->filter() : nullptr;
        const gl::GpuMesh* gm =
            f && f->mesh ? cache.Mesh(v.Lod(f->mesh, b, rend->transform().localToWorld())) : nullptr;
        if (!gm) continue;
        PickLamps(*rend, b, lit, base);
        const Matrix4& model = rend->transform().localToWorld();
        // A mirrored thing shows the faces its mesh turns away, so it is sent whole.
        const bool cullFacing = s.cullTurnedAway && glm::determinant(glm::mat3(model)) > 0;
        // The eye is taken into the mesh's own space, because the facing groups are tested there.
        const Vector3 eye = cullFacing ? Vector3(glm::inverse(model) * Vector4(v.position, 1)) : Vector3(0);
        // A submesh with no material slot to match is not drawn, nor is a slot beyond the last
        // submesh.
        for (std::size_t i = 0; i < gm->submeshes.size() && i < rend->sharedMaterials.size(); ++i) {
            const Material* m = rend->sharedMaterials[i].get();
            const gl::GpuMesh::Range& range = gm->submeshes[i];
            if (!m || range.count == 0) continue;
            DrawItem item = base;
            item.mesh = gm;
            item.submesh = static_cast<int>(i);
            item.material = m;
            item.queue = m->renderQueue;
            if (cullFacing && !m->doubleSided && m->shader != ShaderKind::Ghost)
                for (std::size_t g = 0; g < range.facing.size(); ++g)
                    if (range.facing[g].TurnedAwayFrom(eye)) item.turnedAway |= 1u << g;
            // With six groups the full mask is (1 << 6) - 1 = 63. Triangles outside the groups
            // have no known facing, so one of them is enough to keep the item.
            if (range.ungrouped == 0 && !range.facing.empty() && item.turnedAway == (1u << range.facing.size()) - 1)
                continue;  // all of it faces away
            (IsTransparent(*m) ? transparent : opaque).push_back(item);
        }
    }
    // Near first, so that hidden pixels are rejected before they are shaded. Stable, so that faces
    // in one plane keep their order whatever the walls hide, and do not flicker as the eye moves.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
    });
    // Far first within the same queue and sorting order, because blending needs what lies behind
    // to be there already.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });

    const int mipLimit = s.textureMipLimit;
    // The solid things lay down colour and depth before anything blended, which is tested against
    // that depth and mixed with that colour.
    DrawItems(v, opaque, lit, mipLimit);
    DrawOutlines(v, opaque);
    if (cam.clear == CameraClear::Skybox) DrawSky(v, s, lit);
    if (!lit.shadows && !blobs.empty()) DrawBlobs(v, blobs, lit);
    for (const DrawItem& item : transparent) {
        if (item.material) {
            // Sent one at a time so that meshes and sprites keep their common sorted order;
            // drawing each kind in a batch would mix up the blending.
            DrawItems(v, {item}, lit, mipLimit);
        } else {
            DrawSprite(v, static_cast<const SpriteRenderer&>(*item.renderer), lit, mipLimit);
        }
    }
    DrawOutlines(v, transparent);
    auto& queue = rt.Service<DrawQueue>();
    DrawWorldUi(v, queue, &sight);
    DrawParticles(v, queue, lit, mipLimit);
}

void RenderSystem::Impl::DrawItems(const CameraView& v, const std::vector<DrawItem>& items, const FrameLighting& lit,
                                   int mipLimit) {
    int current = -1;
    int shade = -2;  // the bound program's sun shade; -1 for none
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of faces in one plane the one drawn later shows. This is why the
    // order of the opaque sort has to be stable.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // faces wind clockwise as seen from outside
    for (const DrawItem& it : items) {
        const Material& m = *it.material;
        const Renderer& r = *it.renderer;
        const MaterialPropertyBlock& block = r.propertyBlock(static_cast<std::size_t>(it.submesh));
        const TextureRef tex = SurfaceTexture(it);
        const int flags = SurfaceVariant(it, lit, tex != nullptr);
        gl::Program& p = surface[static_cast<std::size_t>(flags)];
        const SurfaceUniforms& u = surfaceUniforms[static_cast<std::size_t>(flags)];
        if (flags != current) {
            current = flags;
            // Uniforms belong to a program, so after a switch it is unknown which shade this one
            // holds. -2 matches no item and forces it to be sent.
            shade = -2;
            p.Use();
            glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProj));
            glUniform3fv(u.camPos, 1, glm::value_ptr(v.position));
            glUniform3fv(u.fogColor, 1, glm::value_ptr(lit.fogColor));
            glUniform2fv(u.fog, 1, glm::value_ptr(lit.fog));
            if (flags & kSurfaceLit) {
                glUniform3fv(u.sunDir, 1, glm::value_ptr(lit.sunDir));
                glUniform3fv(u.sunColor, 1, glm::value_ptr(lit.sunColor));
                glUniform3fv(u.ambSky, 1, glm::value_ptr(lit.ambSky));
                glUniform3fv(u.ambEquator, 1, glm::value_ptr(lit.ambEquator));
                glUniform3fv(u.ambGround, 1, glm::value_ptr(lit.ambGround));
            }
            if (flags & kSurfaceShadows) {
                glUniformMatrix4fv(u.shadowMat, 1, GL_FALSE, glm::value_ptr(lit.shadowMatrix));
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, shadow.staticTex);
                glActiveTexture(GL_TEXTURE2);
                glBindTexture(GL_TEXTURE_2D, shadow.dynamicTex);
                // Back to unit 0 for the surface's own texture, which is bound further down.
                glActiveTexture(GL_TEXTURE0);
            }
        }
        const SurfaceBlend blend = BlendOf(m);
        if (blend != SurfaceBlend::None) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, blend == SurfaceBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            // A blended surface must not write depth, or it would block other transparent things
            // drawn after it.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (m.doubleSided || m.shader == ShaderKind::Ghost) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        const Matrix4& model = r.transform().localToWorld();
        // The inverse transpose keeps normals at right angles to the surface when the model is
        // scaled unevenly.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(normal));
        // An override replaces tiling and offset together: x and y hold the tiling, z and w the
        // offset.
        Vector4 st = block.GetVector(MaterialProperty::Tiling).value_or(Vector4(m.tiling, m.offset));
        glUniform4fv(u.texST, 1, glm::value_ptr(st));
        Color c = block.GetColor(MaterialProperty::Color).value_or(m.color);
        glUniform4f(u.color, c.r, c.g, c.b, c.a);
        const Vector3 e = Rgb(block.GetColor(MaterialProperty::Emission).value_or(m.emission));
        glUniform3fv(u.emission, 1, glm::value_ptr(e));
        glUniform1f(u.cutoff, m.cutoff);
        if (it.sunShade != shade && u.sunShade >= 0) {
            shade = it.sunShade;
            // Nowhere, for what touches no walled room: every point maps outside the box.
            Matrix4 into(0.0f);
            into[3] = Vector4(2, 2, 2, 1);
            if (shade >= 0) into = lit.sunShades[static_cast<std::size_t>(shade)].first;
            glUniformMatrix4fv(u.sunShade, 1, GL_FALSE, glm::value_ptr(into));
        }
        if (flags & kSurfaceLit) {
            std::array<Vector4, 4> pos{};
            std::array<Vector3, 4> col{};
            std::array<Vector4, 4> spot{};
            for (int i = 0; i < it.lampCount; ++i) {
                if (!it.lamps[static_cast<std::size_t>(i)]) continue;  // the warm-up's stand-in: lights nothing
                const Light& l = *it.lamps[static_cast<std::size_t>(i)];
                const auto k = static_cast<std::size_t>(i);
                // The fourth value is one over the range squared: 0.0625 for a lamp that reaches 4
                // m.
                pos[k] = Vector4(l.transform().position(), 1.0f / (l.range * l.range));
                col[k] = Rgb(l.color) * l.intensity;
                // A spot carries the cosine of half its angle, about 0.866 for 60 degrees. Other
                // lamps carry -2, which is below any cosine and so marks no cone at all.
                spot[k] = l.type == LightType::Spot
                              ? Vector4(l.transform().forward(), std::cos(l.spotAngle * 0.5f * math::Deg2Rad))
                              : Vector4(0, 0, 1, -2);
            }
            glUniform4fv(u.lightSpot, 4, glm::value_ptr(spot[0]));
            glUniform3fv(u.fill, 1, glm::value_ptr(it.fill));
            glUniform1i(u.lightCount, it.lampCount);
            glUniform4fv(u.lightPos, 4, glm::value_ptr(pos[0]));
            glUniform3fv(u.lightColor, 4, glm::value_ptr(col[0]));
        }
        if (tex) cache.BindTexture(tex, mipLimit);
        glBindVertexArray(it.mesh->vao);
        const bool pixelLamps = (flags & kSurfaceLit) && !(flags & kSurfaceLean);
        auto draw = [&](GLsizei first, GLsizei count) {
            if (count == 0) return;
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * 4));
            ++stats->drawCalls;
            stats->triangles += count / 3;
            if (pixelLamps) stats->pixelLampTriangles += count / 3;
        };
        const auto& range = it.mesh->submeshes[static_cast<std::size_t>(it.submesh)];
        if (!it.turnedAway) {
            draw(range.first, range.count);
            continue;
        }
        // The groups that face the eye, in runs that lie together.
        GLsizei start = range.first, end = range.first + range.ungrouped;
        // Start and end hold the run not yet drawn, beginning with the ungrouped triangles. With
        // none of those and three groups of 6 indices, the middle one turned away, it draws 0 to
        // 6, then 12 to 18. This relies on the groups lying one after another behind the ungrouped
        // part.
        for (std::size_t g = 0; g < range.facing.size(); ++g) {
            const GLsizei first = range.first + static_cast<GLsizei>(range.facing[g].first);
            const GLsizei last = first + static_cast<GLsizei>(range.facing[g].count);
            if (it.turnedAway & (1u << g)) {
                // Empty when two groups in a row are turned away; draw skips a count of 0.
                draw(start, end - start);
                start = end = last;
            } else {
                end = last;
            }
        }
        draw(start, end - start);
    }
    glBindVertexArray(0);
    // The last item may have been a blended one, and later passes and the next clear need depth
    // writes on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// An inverted hull: back faces pushed out along the normals, drawn behind the object.
void RenderSystem::Impl::DrawOutlines(const CameraView& v, const std::vector<DrawItem>& items) {
    bool started = false;
    for (const DrawItem& it : items) {
        // Sprites among the transparent items have no material and are passed over here.
        if (!it.material || !it.material->outline) continue;
        if (!started) {
            started = true;
            outline.Use();
            glUniformMatrix4fv(outline.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
            glUniform3fv(outline.Uniform("uCamPos"), 1, glm::value_ptr(v.position));
            // About two and a half pixels at 720 lines, and never under two.
            const float lines = std::max(v.camera->pixelRect().height, 1.0f);
            // 720 lines give 2.5 pixels; 480 would give 1.67 and are held at 2.
            const float pixels = std::max(2.0f, lines / 288.0f);
            // The size of one pixel at one metre from the eye: about 0.0016 m for 60 degrees and
            // 720 lines.
            const float perPixel =
                v.camera->orthographic ? 0.0f : 2.0f * std::tan(v.camera->fieldOfView * 0.5f * math::Deg2Rad) / lines;
            glUniform1f(outline.Uniform("uWidth"), pixels * perPixel);
            glEnable(GL_CULL_FACE);
            // Culling the front leaves the far side of the hull. Which side is the front was set
            // by DrawItems, which RenderCamera calls before this.
            glCullFace(GL_FRONT);
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        const Matrix4& model = it.renderer->transform().localToWorld();
        glUniformMatrix4fv(outline.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
        const Vector3 centre = it.renderer->bounds().center;
        glUniform3fv(outline.Uniform("uCenter"), 1, glm::value_ptr(centre));
        const Color c = it.material->outlineColor;
        glUniform4f(outline.Uniform("uColor"), c.r, c.g, c.b, 1);
        const auto& range = it.mesh->submeshes[static_cast<std::size_t>(it.submesh)];
        glBindVertexArray(it.mesh->vao);
        // The whole range, not just the groups that face the eye: the hull consists of the very
        // faces that DrawItems leaves out.
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.first) * 4));
        ++stats->drawCalls;
    }
    if (started) {
        glBindVertexArray(0);
        // Only the side is put back; culling itself stays on, and passes that want it off switch
        // it off themselves.
        glCullFace(GL_BACK);
    }
}

void RenderSystem::Impl::DrawBlobs(const CameraView& v, const std::vector<Renderer*>& casters,
                                   const FrameLighting& lit) {
    // All blobs go into one stream of quads and cost a single draw call.
    std::vector<gl::StreamVertex> verts;
    verts.reserve(casters.size() * 4);
    const Color shade{0, 0, 0, 0.6f};
    for (const Renderer* r : casters) {
        Bounds b = r->bounds();
        const float rad = BlobRadius(b);
        // Just above the bottom of the box, so that the quad does not lie in the same plane as the
        // ground and flicker.
        Vector3 c{b.center.x, b.min().y + 0.015f, b.center.z};
        verts.push_back({c + Vector3(-rad, 0, -rad), {0, 0}, shade});
        verts.push_back({c + Vector3(-rad, 0, rad), {0, 1}, shade});
        verts.push_back({c + Vector3(rad, 0, rad), {1, 1}, shade});
        verts.push_back({c + Vector3(rad, 0, -rad), {1, 0}, shade});
    }
    quad.Use();
    glUniformMatrix4fv(quad.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    SetFogUniforms(quad, v, lit);
    glActiveTexture(GL_TEXTURE0);
    cache.BindTexture(blob, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the quads a little towards the eye in depth, which helps where the small lift is not
    // enough, as at a distance or a flat angle.
    glPolygonOffset(-1, -2);
    cache.DrawStreamQuads(verts);
    ++stats->drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void RenderSystem::Impl::DrawSprite(const CameraView& v, const SpriteRenderer& sr, const FrameLighting& lit,
                                    int mipLimit) {
    const Sprite& sp = *sr.sprite;
    const float tw = sp.texture ? float(sp.texture->width()) : 1, th = sp.texture ? float(sp.texture->height()) : 1;
    float u0 = sp.rect.x / tw, u1 = (sp.rect.x + sp.rect.width) / tw;
    const float v0 = sp.rect.y / th, v1 = (sp.rect.y + sp.rect.height) / th;
    if (!sp.texture) u0 = 0, u1 = 1;
    // Swapping the two sides mirrors the picture but leaves the quad where it is, so the pivot
    // does not move.
    if (sr.flipX) std::swap(u0, u1);
    Color c = sr.color;
    if (const Material* m = sr.sharedMaterial().get())
        c = {c.r * m->color.r, c.g * m->color.g, c.b * m->color.b, c.a * m->color.a};
    // The block's colour replaces the product of sprite and material colour; it does not tint it.
    if (auto bc = sr.propertyBlock().GetColor(MaterialProperty::Color)) c = *bc;
    const Matrix4& model = sr.transform().localToWorld();
    // Puts the pivot at the object's origin: a width of 2 with pivot 0.25 runs from -0.5 to 1.5.
    const float x0 = -sp.pivot.x * sr.size.x, x1 = x0 + sr.size.x;
    const float y0 = -sp.pivot.y * sr.size.y, y1 = y0 + sr.size.y;
    auto at = [&](float x, float y) { return Vector3(model * Vector4(x, y, 0, 1)); };
    std::vector<gl::StreamVertex> verts = {
        {at(x0, y0), {u0, v0}, c}, {at(x0, y1), {u0, v1}, c}, {at(x1, y1), {u1, v1}, c}, {at(x1, y0), {u1, v0}, c}};
    quad.Use();
    glUniformMatrix4fv(quad.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProj));
    SetFogUniforms(quad, v, lit);
    glActiveTexture(GL_TEXTURE0);
    cache.BindTexture(sp.texture, mipLimit);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Solid things still hide the sprite, but it leaves no depth behind to block transparent
    // things drawn later.
    glDepthMask(GL_FALSE);
    cache.DrawStreamQuads(verts);
    ++stats->drawCalls;
    stats->triangles += 2;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace kv
