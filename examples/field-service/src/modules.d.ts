// What this package uses of the client's modules. The client provides them at run time; the bundle leaves them out.

declare namespace JSX {
    interface IntrinsicElements {
        [keyword: string]: any;
    }
}

declare const Uiv1: { create(type: any, props: any, ...children: any[]): any };

declare module "views/v1" {
    export function registerPage(generator: (props: any) => any, preprocessing?: unknown, options?: unknown): void;
    export function showPageAsync(page: (props: any) => any, props?: object, options?: object): Promise<void>;
    export function getNavigationUri(page: (props: any) => any, props?: object, options?: object): URL;
    export function returnToPageAsync(page: unknown, options?: object): Promise<void>;
    export function showSnackbar(message: string, options?: object, action?: object): void;
    export function showOnlinePageAsync(uri: string, title?: string): Promise<void>;
    export function showDialogAsync(title: string, message: string, options: object[], cancel?: object):
        Promise<string | null>;
}

declare module "mainMenu/v1" {
    export function registerMainMenuItem(item: {
        id: string; caption: string; icon: string; isSidebarCapable?: boolean;
        onPressedUri?: string; onPressedAsync?: () => Promise<void>;
    }): void;
}

declare module "data/v1" {
    export interface Writer {
        setAsync(record: object, property: string, value: unknown): Promise<void>;
        addAsync(record: object, property: string, value: object): Promise<object>;
        updateAsync(record: object, values: object): Promise<void>;
        addAttachmentAsync(record: object, value: object, binaryData?: string): Promise<object>;
    }
    export function queryBusinessObjectsByTypeAsync(type: string): Promise<any[]>;
    export function queryBusinessObjectsByTypeAndUidsAsync(type: string, uids: string[]): Promise<any[]>;
    export function queryBusinessObjectByFilterAsync(type: string): {
        where(filter: object): { sort(field: string, order: string): any; executeAsync(): Promise<any[]> };
    };
    export function saveAsync(write: (writer: Writer) => Promise<void>): Promise<void>;
}

declare module "attachments/v1" {
    export interface NewAttachment { $binaryData: string; FileExtension: string; ContentSize: number; Title?: string }
    export function takePictureAsync(options?: { maxDimension?: number }): Promise<NewAttachment | undefined>;
    export function selectFileAsync(options?: { formatCategory?: string }): Promise<NewAttachment | undefined>;
    export function shareContentAsync(id: string, title: string): Promise<void>;
    export function registerAttachmentDownloadHandler(id: string, priority: number, parentObjectPath: string,
                                                      handler: (attachment: any) => string | undefined): void;
}

declare module "localization/v1" {
    export function t(key: string, props?: object | string): string;
    export function getRegion(): string;
    export function registerTranslation(entries: { language: string; translations: object }[]): void;
}

declare module "payment/v1" {
    export function readCardInfoAsync(): Promise<{ iban: string; expirationDate: any } | null>;
}

declare module "user/v1" {
    export function getUserPropertiesAsync(): Promise<{ userAttributes?: Record<string, string> }>;
}

declare module "search/v1" {
    export function registerSearch(type: string, handler: (context: any, hit: any, term: string) => any[]): void;
}

declare module "syncState/v1" {
    export function registerSyncStateHandler(type: string, handler: (record: any) => object | undefined): void;
}

declare const _pageConfiguration: Record<string, { props?: Record<string, unknown> }>;
